#pragma once

#include "engine/json/Describe.h"

namespace Tillora {

/// A scene is loaded by the name of its value (see Engine::EnumName).
enum class SceneName {
    ConfigScene,
    ARScene,
    TestScene,
    LoginScene,
    TaskScene,
    LoadingNotificationScene,
    OrganizationScene,
    CreateJoinOrganizationScene,
    ResourcesScene,
    AIChatScene,
    OverlayScene,
    ModelViewScene
};
BOOST_DESCRIBE_ENUM(SceneName, ConfigScene, ARScene, TestScene, LoginScene, TaskScene, LoadingNotificationScene,
                    OrganizationScene, CreateJoinOrganizationScene, ResourcesScene, AIChatScene, OverlayScene,
                    ModelViewScene)

} // namespace Tillora
