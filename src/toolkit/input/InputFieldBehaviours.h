#pragma once

#include "engine/runtime/Vocabulary.h"
#include "engine/widgets/InputField.h"

#include <QColor>

namespace Tillora {

/// Keeps its input read-only until it is tapped twice, so that a swipe over a list scrolls rather than types.
class InputFieldSelectionLogic : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    void OnPointerClick();
    Q_INVOKABLE void EnableInputField();
    void DisableInputField();

    bool isEditing = false;

protected:
    void OnWake() override;
    void OnEnable() override;

private:
    void OnEndEdit() { DisableInputField(); }
    Routine LeaveEditMode();
    void LeaveUnlessFocused();

    Ref<Engine::InputField> inputField;
    std::optional<double> lastClickTime;
};

/// Lets the scroll view around a read-only input take the drags that start on it. An input that is being edited
/// keeps them, for selecting text.
class InputFieldDragForwarder : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool forwarding MEMBER forwarding NOTIFY changed)

protected:
    void OnWake() override;

private:
    bool forwarding = false;
};

/// The ring around an input that has focus.
class TMPInputFocusRing : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool focusRing MEMBER focusRing NOTIFY changed)
    /// Transparent until a page chooses one.
    Q_PROPERTY(QColor color MEMBER color NOTIFY changed)

public:
    void ChangeRingColor(const QColor& newColor) { Set(color, newColor); }

    bool focusRing = false;
    QColor color = Qt::transparent;

protected:
    void OnWake() override;

private:
    void OnSelect() { Set(focusRing, true); }
    void OnDeselect() { Set(focusRing, false); }
};

} // namespace Tillora
