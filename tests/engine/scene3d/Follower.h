#pragma once

#include "engine/scene3d/drawing/TextLabel.h"

/// A component with references and a setting, as a template's would have.
class Follower : public Engine::Component3D {
    Q_OBJECT
    Q_PROPERTY(Engine::Transform* inside MEMBER inside)
    Q_PROPERTY(Engine::Transform* outside MEMBER outside)
    Q_PROPERTY(Engine::TextLabel* label MEMBER label)
    Q_PROPERTY(float speed MEMBER speed)

public:
    Engine::Ref<Engine::Transform> inside;
    Engine::Ref<Engine::Transform> outside;
    Engine::Ref<Engine::TextLabel> label;
    float speed = 0;
};
