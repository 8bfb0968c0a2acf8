/*
 * Builds a small AR scene on top of whichever test base is given, so the same floor and camera
 * serve tests with and without a backend. SetUp runs the base first, then starts the scripted
 * provider, and loads the scene last. Tests aim or tap in world coordinates, and the camera turns
 * these into screen points.
 */
#pragma once

#include "engine/scene3d/Input.h"
#include "engine/scene3d/view/Camera.h"
#include "engine/xr/ScriptedProvider.h"
#include "engine/xr/managers/XrRaycastManager.h"
#include "support/Near.h"
#include "support/RuntimeTest.h"

namespace Testing {

/// A camera two metres above a floor of 20 by 20 m, looking straight down, on a scripted provider.
template<class Base>
class InspectionSceneOf : public Base {
protected:
    void SetUp() override
    {
        Base::SetUp();
        auto* manager = this->template Spawn<Engine::XrManager>();
        provider = ScriptedProvider::Install(*manager);
        manager->InitializeLoader();
        manager->StartSubsystems();
        // The floor is scripted before the scene's plane manager exists; the frames at the end of
        // SetUp let the managers take it up.
        provider->SetPlanes({{{}, {20, 20}}});
        scene = this->LoadQml(R"(
            import QtQuick
            import Tillora.Runtime
            import Tillora.Scene3D
            import Tillora.XR

            Panel {
                Node3D { position: Qt.vector3d(0, 2, 0); eulerAngles: Qt.vector3d(90, 0, 0); tag: "ARCamera"; Camera {} }
                XrPlaneManager {}
                XrRaycastManager {}
            })");
        camera = Find<Engine::Camera>();
        raycaster = Find<Engine::XrRaycastManager>();
        raycaster->camera = camera;
        this->Frames(2);
    }

    template<class T>
    static T* Find()
    {
        return Engine::Node::Root()->GetComponentInChildren<T>();
    }

    /// A finger comes down where `point` shows, and lifts again.
    void TapAt(const QVector3D& point) const
    {
        // Projected once, so press and release share one screen point and read as a tap, not a
        // drag. The frame between them keeps the two apart, and the point must be in the camera's
        // view.
        const QVector2D onScreen = camera->WorldToScreenPoint(point).toVector2D();
        Engine::Input::Feed::Press(0, onScreen);
        this->Frames();
        Engine::Input::Feed::Release(0, onScreen);
        this->Frames();
    }

    ScriptedProvider* provider = nullptr;
    Engine::Panel* scene = nullptr;
    Engine::Ref<Engine::Camera> camera;
    Engine::Ref<Engine::XrRaycastManager> raycaster;
};

using InspectionScene = InspectionSceneOf<RuntimeTest>;

} // namespace Testing
