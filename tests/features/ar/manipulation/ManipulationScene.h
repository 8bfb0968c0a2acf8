/*
 * Sets up the scene shared by the manipulation tests and offers the touches they are written in.
 * SetUp starts a scripted XR session with one floor, loads the components from QML and looks up
 * the interactor and manipulator. Objects come from Box and Place; TapAt aims at a world point,
 * while the two-finger helpers work in screen pixels and have to be called in the order press,
 * move, lift. The helpers run frames themselves, so a test can check results straight after a
 * call.
 */
#pragma once

#include "engine/scene3d/drawing/Primitives.h"
#include "engine/xr/ScriptedProvider.h"
#include "features/ar/manipulation/ARSceneObjectManipulator.h"
#include "support/Near.h"
#include "support/RuntimeTest.h"

namespace Testing {

/// A camera two metres above a floor, looking straight down, and a manipulator.
class ManipulationScene : public RuntimeTest {
protected:
    using State = Tillora::ARSceneObjectManipulationStateEnum;

    void SetUp() override
    {
        auto* manager = Spawn<Engine::XrManager>();
        // The provider is installed before the loader starts, so that the session runs on it and
        // not on a real device.
        provider = ScriptedProvider::Install(*manager);
        manager->InitializeLoader();
        manager->StartSubsystems();
        // One plane of 20 by 20 metres at the origin, facing up, is the floor. Tests replace the
        // whole list to change what can be hit.
        provider->SetPlanes({{{}, {20, 20}}});
        LoadQml(R"(
            import QtQuick
            import Tillora.AR
            import Tillora.Placement
            import Tillora.Runtime
            import Tillora.Scene3D
            import Tillora.XR

            Panel {
                Node3D { position: Qt.vector3d(0, 2, 0); eulerAngles: Qt.vector3d(90, 0, 0); Camera { id: eye } }
                XrPlaneManager {}
                XrRaycastManager { camera: eye }
                SceneObjectPlacement { id: objects; objectLayer: "SceneObjectPlacement" }
                PlacementReticle { id: ring }
                ARInteractor { reticle: ring; addedObjectLayers: ["SceneObjectPlacement"] }
                ARSceneObjectManipulator { objectPlacement: objects.manager }
                SelectionCubeARHighlighter { arSelectionCubePrefab: frame.cube }
                SelectionCube { id: frame }
            })");
        interactor = Find<Tillora::ARInteractor>();
        manipulator = Find<Tillora::ARSceneObjectManipulator>();
        Frames(2);
    }

    template<class T>
    static T* Find()
    {
        return Engine::Node::Root()->GetComponentInChildren<T>();
    }

    /// A box of 20 by 40 by 60 cm.
    static Tillora::AssetContent* Box()
    {
        auto* root = Engine::Node::Root()->CreateChild<Engine::Transform>();
        auto* box = Engine::Primitive::Create(Engine::Primitive::Shape::Cube, root);
        box->SetLocalScale({0.2F, 0.4F, 0.6F});
        // Without a collider of its own the box can be hit only through one that its scene object
        // brings along.
        box->GetComponent<Engine::Collider>()->Destroy();
        return root->AddComponent<Tillora::ModelAssetContent>();
    }

    // Spawns straight through the placement, standing on its underside, and leaves the object
    // unselected.
    Tillora::SceneObject* Place() const
    {
        return manipulator->objectPlacement->SpawnAssetContent(Box(), nullptr, Tillora::ObjectPivotDirection::Yminus,
                                                               0);
    }

    void TapAt(const QVector3D& point) const
    {
        const QVector2D onScreen = interactor->arCamera->WorldToScreenPoint(point).toVector2D();
        Engine::Input::Feed::Press(0, onScreen);
        Engine::Input::Feed::Release(0, onScreen);
        Frames(3);
    }

    /// The second finger comes down 100 pixels to the right of the first, which stays where it is.
    static void PressTwo()
    {
        Engine::Input::Feed::Press(0, {});
        Engine::Input::Feed::Press(1, {100, 0});
        Frames();
    }

    // Distance and angle are absolute and measured from the first finger, which PressTwo puts at
    // (0, 0). For example, 50 and 90 move the second finger to (0, 50).
    static void MoveSecond(float distance, float degrees)
    {
        Engine::Input::Feed::Move(1, (Engine::Euler(0, 0, degrees) * QVector3D(distance, 0, 0)).toVector2D());
        Frames();
    }

    static void LiftAll()
    {
        // Goes through whatever is pressed, so a third finger is lifted as well.
        for (const auto& touch : Engine::Input::PressedTouches())
            Engine::Input::Feed::Release(touch.id, touch.position);
        Frames(2);
    }

    static void Gesture(float distance, float degrees)
    {
        PressTwo();
        MoveSecond(distance, degrees);
        LiftAll();
    }

    ScriptedProvider* provider = nullptr;
    Engine::Ref<Tillora::ARInteractor> interactor;
    Engine::Ref<Tillora::ARSceneObjectManipulator> manipulator;
};

} // namespace Testing
