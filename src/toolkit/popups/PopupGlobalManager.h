#pragma once

#include "toolkit/popups/PopupOverlay.h"

namespace Tillora {

/// The app's modal dialogs, one at a time. Open one, then add a handler to its answer event; or see `Confirm`.
/// A dialog that is replaced or hidden unanswered takes its handlers with it, so none hears another's answer.
class PopupGlobalManager : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Tillora::PopupOverlay* popupOverlay MEMBER popupOverlay)

public:
    static inline Ref<PopupGlobalManager> Instance;

    void CreatePopupConfirm(const QString& title, const QString& message, PopupConfirmType confirmationType,
                            const QString& buttonYesText, const QString& buttonNoText);
    void CreatePopupInput(const QString& title, const QString& message, const QString& placeholder,
                          const QString& confirmButtonText, const QString& discardButtonText);
    void CreatePopupInputWithColor(const QString& title, const QString& message, const QString& placeholder,
                                   const QList<QColor>& availableColors, const QString& confirmButtonText,
                                   const QString& discardButtonText);
    PopupNoInternetConnection* CreatePopupNoInternetConnection();
    void HidePopupOverlay();

    void CallPopupConfirmClosed(bool buttonClicked) const { PopupConfirmClosed.Raise(buttonClicked); }
    void CallPopupInputClosed(const std::optional<QString>& inputText) const { PopupInputClosed.Raise(inputText); }
    void CallPopupInputWithColorClosed(const std::optional<QString>& inputText, const QColor& selectedColor) const
    {
        PopupInputWithColorClosed.Raise(inputText, selectedColor);
    }

    /// True for the positive button; false for the negative one or a tap outside.
    Event<bool> PopupConfirmClosed;
    /// The text as confirmed, which its validator accepts; nothing on discard or a tap outside.
    Event<std::optional<QString>> PopupInputClosed;
    Event<std::optional<QString>, QColor> PopupInputWithColorClosed;

    Ref<PopupOverlay> popupOverlay;

protected:
    void OnWake() override { ClaimInstance(Instance); }
    void OnDestroy() override { DropHandlers(); }

private:
    void DropUnanswered();
    void DropHandlers();
};

} // namespace Tillora
