#pragma once

#include "core/SceneName.h"
#include "engine/runtime/Vocabulary.h"

#include <map>

namespace Tillora {

/// Loads, unloads and switches the app's scenes, and tells the bus when it has.
class SceneHandler : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Ends at once for a loaded scene, and together with the first request for one that is still loading.
    Async<> LoadScene(SceneName scene);
    Async<> UnloadScene(SceneName scene);
    /// Under the loading overlay, which stays up for `TaskScene` and `ModelViewScene` to hide when they are ready.
    Async<> SwitchScene(SceneName sceneToUnload, SceneName sceneToLoad);
    /// All but `ConfigScene`.
    Async<> UnloadAllScenes();
    bool IsSceneLoaded(SceneName scene) const;

protected:
    void OnEnable() override;

private:
    struct Operation {
        bool loads;
        Async<> done;
    };

    Async<> Request(SceneName scene, bool load);
    Async<> CarryOut(SceneName scene, bool load);

    std::map<SceneName, Operation> latest;
};

/// Switches from the current content scene to `scene`.
Async<> SwitchTo(SceneName scene);

} // namespace Tillora
