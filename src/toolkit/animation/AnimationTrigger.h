#pragma once

#include "engine/runtime/Vocabulary.h"

namespace Tillora {

/// Puts an item into a named state when it starts; the item's transitions are the animation.
class AnimationTrigger : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* animator MEMBER animator)
    Q_PROPERTY(QString animationToPlay MEMBER animationToPlay)

public:
    Ref<QQuickItem> animator;
    QString animationToPlay = "LeafAnimation";

protected:
    void OnStart() override
    {
        if (!animator)
            return Log::Error("Animator not found! Please assign it in the Inspector.");
        animator->setState({});
        animator->setState(animationToPlay);
        Log::Info("Playing animation: {0}", animationToPlay);
    }
};

} // namespace Tillora
