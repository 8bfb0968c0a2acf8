#pragma once

#include "engine/runtime/Vocabulary.h"
#include "engine/widgets/InputField.h"

#include <QColor>

namespace Tillora {

/// The text input of a dialog, whose validation message shows from the start.
class PopupInputField : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::InputField* selectedStatusText MEMBER selectedStatusText)

public:
    /// Empties the input and begins the edit.
    void Initialize();

    Ref<Engine::InputField> selectedStatusText;

protected:
    void OnDisable() override;
};

/// The same, with a row of colour swatches.
class PopupInputFieldWithColor : public Tillora::PopupInputField {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList colorButtons MEMBER colorButtons NOTIFY colorButtonsChanged)
    Q_PROPERTY(QColor selectedColor MEMBER selectedColor NOTIFY changed)

public:
    /// Selects the first; with none, the selection stays as it was.
    void InitializeWithColors(const QList<QColor>& colors);
    Q_INVOKABLE void OnColorSelected(const QColor& color) { Set(selectedColor, color); }
    QColor GetSelectedColor() const { return selectedColor; }

signals:
    void colorButtonsChanged();

private:
    QVariantList colorButtons;
    QColor selectedColor{0, 0, 0, 0};
};

/// Offers to try again. It stays up until whoever opened it closes it.
class PopupNoInternetConnection : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetRetryCallback(std::function<Async<>()> callback) { retryCallback = std::move(callback); }
    void ClosePopup();
    Q_INVOKABLE void OnRetryButtonClicked();

private:
    std::function<Async<>()> retryCallback;
};

} // namespace Tillora
