#pragma once

#include "engine/runtime/Vocabulary.h"

namespace Tillora {

/// How much of the day's work is done. Hidden on a day without tasks.
class TaskCompleteBox : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString headerText MEMBER headerText NOTIFY changed)
    Q_PROPERTY(QString counterText MEMBER counterText NOTIFY changed)
    /// From 0 to 1.
    Q_PROPERTY(float percentComplete MEMBER percentComplete NOTIFY changed)

public:
    void Setup(qsizetype total, qsizetype completed)
    {
        Set(headerText, Format("{0} Tasks to be completed Today", total));
        Set(counterText, Format("{0}/{1}", completed, total));
        Set(percentComplete, total > 0 ? static_cast<float>(completed) / static_cast<float>(total) : 0.f);
        SetNodeActive(total > 0);
    }

    QString headerText;
    QString counterText;
    float percentComplete = 0;
};

} // namespace Tillora
