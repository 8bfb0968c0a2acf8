#pragma once

#include "engine/runtime/Vocabulary.h"

namespace Tillora {

/// Opens each kind of toast, overlay and dialog for the gallery, and shows the latest answer.
class FeedbackSamples : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString answer MEMBER answer NOTIFY changed)

public:
    Q_INVOKABLE void ShowPositive() const;
    Q_INVOKABLE void ShowNegative() const;
    Q_INVOKABLE void ShowInfo() const;
    Q_INVOKABLE void ShowPersistent() const;
    Q_INVOKABLE void ShowOverlay() { LoadForAMoment(); }
    Q_INVOKABLE void ShowConfirmation() { AskToConfirm(); }
    Q_INVOKABLE void ShowInput() { AskForText(); }
    Q_INVOKABLE void ShowInputWithColor();
    Q_INVOKABLE void ShowNoConnection() const;

private:
    Async<> LoadForAMoment();
    Async<> AskToConfirm();
    Async<> AskForText();

    QString answer = "none yet";
};

} // namespace Tillora
