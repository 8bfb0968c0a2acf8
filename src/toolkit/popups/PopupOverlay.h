#pragma once

#include "toolkit/popups/PopupPanels.h"
#include "toolkit/popups/Popups.h"

namespace Tillora {

/// The full-screen view of the modal dialogs. They share one card, whose parts follow `dialog`.
/// It closes before it answers, so that an answer's handler can open the next dialog.
class PopupOverlay : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Dialog dialog MEMBER dialog NOTIFY changed)
    Q_PROPERTY(QString titleText MEMBER titleText NOTIFY changed)
    Q_PROPERTY(QString messageText MEMBER messageText NOTIFY changed)
    Q_PROPERTY(QString positiveButtonText MEMBER positiveButtonText NOTIFY changed)
    Q_PROPERTY(QString negativeButtonText MEMBER negativeButtonText NOTIFY changed)
    Q_PROPERTY(bool positiveButtonShown MEMBER positiveButtonShown NOTIFY changed)
    Q_PROPERTY(bool negativeButtonShown MEMBER negativeButtonShown NOTIFY changed)
    Q_PROPERTY(bool positiveButtonEnabled READ PositiveButtonEnabled NOTIFY changed)
    Q_PROPERTY(Tillora::PopupInputField* inputPopup MEMBER inputPopup)
    Q_PROPERTY(Tillora::PopupInputFieldWithColor* inputWithColorPopup MEMBER inputWithColorPopup)
    Q_PROPERTY(Tillora::PopupNoInternetConnection* noInternetPopup MEMBER noInternetPopup)

public:
    enum Dialog { None, Confirmation, Input, InputWithColor, NoInternet };
    Q_ENUM(Dialog)

    void Open(const Popup& popup);
    void OpenInput(const PopupInput& popup);
    void OpenInputWithColor(const PopupInputWithColor& popup);
    void OpenNoInternetConnection();
    void Close();
    bool AwaitsAnswer() const { return dialog != None && dialog != NoInternet; }
    /// A dialog with an input takes its positive answer only while the text is valid.
    bool PositiveButtonEnabled() const;

    /// The positive and the negative button of whichever dialog is shown.
    Q_INVOKABLE void OnButtonYes() { Answer(true); }
    Q_INVOKABLE void OnButtonNo() { Answer(false); }
    Q_INVOKABLE void OnBackgroundButtonClick() { Answer(false); }

    Dialog dialog = None;
    QString titleText;
    QString messageText;
    QString positiveButtonText;
    QString negativeButtonText;
    bool positiveButtonShown = true;
    bool negativeButtonShown = true;
    Ref<PopupInputField> inputPopup;
    Ref<PopupInputFieldWithColor> inputWithColorPopup;
    Ref<PopupNoInternetConnection> noInternetPopup;

protected:
    void OnEnable() override;

private:
    const PopupInputField* ShownInput() const;
    void Show(Dialog kind, const Popup& texts);
    void ShowInput(Dialog kind, const PopupInput& popup, PopupInputField& panel);
    void Answer(bool positive);
};

} // namespace Tillora
