#pragma once

#include "engine/runtime/Event.h"
#include "engine/runtime/Panel.h"

namespace Engine {

class Component;

/// The behaviour of a text input, around the `TextEdit` that draws it. It is a node, so the components that watch it
/// are declared inside it. An edit ends exactly once: on Enter, Escape, a press outside, lost focus, or being hidden.
class InputField : public Engine::Panel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* editor READ Editor WRITE SetEditor NOTIFY changed)
    Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY textChanged)
    Q_PROPERTY(QString placeholder READ Placeholder WRITE SetPlaceholder NOTIFY placeholderChanged)
    Q_PROPERTY(bool interactable READ IsInteractable WRITE SetInteractable NOTIFY interactableChanged)
    Q_PROPERTY(bool editing READ IsFocused NOTIFY changed)
    Q_PROPERTY(bool multiline MEMBER multiline NOTIFY multilineChanged)
    Q_PROPERTY(int characterLimit MEMBER characterLimit)

public:
    /// Gives the character to insert at `index` of `text`, or the null character to refuse it.
    using CharacterFilter = std::function<QChar(const QString& text, int index, QChar added)>;

    using Panel::Panel;
    ~InputField() override;

    /// The input that `component` is declared in.
    static InputField* Of(const Component* component);

    QQuickItem* Editor() const { return editor; }
    void SetEditor(QQuickItem* item);

    const QString& Text() const { return text; }
    /// Raises `OnValueChanged` when the text differs.
    void SetText(const QString& value);
    void SetTextWithoutNotify(const QString& value);

    const QString& Placeholder() const { return placeholder; }
    void SetPlaceholder(const QString& value);

    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value);

    bool IsFocused() const { return focused; }
    /// Begins an edit, if the input is interactable.
    Q_INVOKABLE void Activate();
    /// Ends the edit, if there is one.
    Q_INVOKABLE void Deactivate();
    /// A tap on the input while it is not interactable.
    Q_INVOKABLE void Click() const { OnClick.Raise(); }

    Event<QString> OnValueChanged;
    Event<QString> OnSelect;
    /// Enter ended the edit; raised before `OnEndEdit`.
    Event<QString> OnSubmit;
    Event<QString> OnEndEdit;
    Event<QString> OnDeselect;
    Event<> OnClick;

    CharacterFilter characterFilter;
    bool multiline = false;
    int characterLimit = 0; ///< of what the user types; 0 for none

signals:
    void changed();
    void textChanged();
    void placeholderChanged();
    void interactableChanged();
    void multilineChanged();
    void submitted();
    void editEnded();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private slots:
    void TakeTypedText();

private:
    void BeginEdit();
    void EndEdit(bool submit);
    void EndEditFromKey(bool submit);
    void TakeBackFocus();
    bool HandleKey(const QKeyEvent& event);

    Ref<QQuickItem> editor;
    QString text;
    QString placeholder;
    bool interactable = true;
    bool focused = false;
    bool writingEditor = false;
    bool keepsFocus = false; ///< an edit that a key ended disabled it, and the focus comes back with it
};

} // namespace Engine
