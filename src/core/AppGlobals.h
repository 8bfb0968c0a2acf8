#pragma once

#include "engine/runtime/Vocabulary.h"

namespace Tillora {

struct EventBus;

class BatchPolicyHandler;
class DataManager;
class GraphQLManager;
class HazardManager;
class KeycloakManager;
class OptionsManager;
class OrganizationSessionManager;
class SceneHandler;
class SettingsManager;
class TrackingImagesManager;

/// The app's one global object, in the start-up scene: the event bus and the managers.
/// It only refers to the managers; the app creates them and sets these references.
class AppGlobals : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    AppGlobals();
    ~AppGlobals() override;

    static Ref<AppGlobals> Instance;

    const std::unique_ptr<Tillora::EventBus> EventBus;
    Ref<Tillora::SceneHandler> SceneHandler;
    Ref<DataManager> Data;
    Ref<OptionsManager> Options;
    Ref<SettingsManager> Settings;
    Ref<KeycloakManager> Keycloak;
    Ref<GraphQLManager> GraphQL;
    Ref<Tillora::BatchPolicyHandler> BatchPolicyHandler;
    Ref<Tillora::OrganizationSessionManager> OrganizationSessionManager;
    Ref<Tillora::TrackingImagesManager> TrackingImagesManager;
    Ref<Tillora::HazardManager> HazardManager;

protected:
    void OnWake() override;
};

} // namespace Tillora
