/*
 * Gives AR tests a scene with a tagged camera and helpers that place nodes under the root. Members
 * initialize in order, so `eye` exists before `camera` is added to it and before the constructor
 * tags it.
 */
#pragma once

#include "engine/scene3d/view/Camera.h"
#include "support/CoreTest.h"
#include "support/Near.h"

namespace Testing {

/// An AR camera at the origin, which looks along +Z.
class SpaceTest : public CoreTest {
protected:
    SpaceTest() { eye->SetTag("ARCamera"); }

    static Engine::Transform* Place(const QVector3D& position = {}, const QString& name = "Thing")
    {
        auto* node = Engine::Node::Root()->CreateChild<Engine::Transform>(name);
        node->SetPosition(position);
        return node;
    }

    static Engine::Transform* Template()
    {
        auto* node = Place();
        node->SetActive(false);
        return node;
    }

    Engine::Transform* eye = Place();
    Engine::Camera* camera = eye->AddComponent<Engine::Camera>();
};

} // namespace Testing
