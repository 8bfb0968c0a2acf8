#pragma once

#include "engine/runtime/Vocabulary.h"
#include "engine/widgets/InputField.h"

#include <QColor>

namespace Tillora {

/// Declared in an input: lifts `content` at once by a guessed keyboard height, and logs what the keyboard does.
class testt : public Engine::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(KeyboardProbe)
    Q_PROPERTY(QQuickItem* content MEMBER content)
    Q_PROPERTY(qreal padding MEMBER padding)

protected:
    void OnStart() override;

private:
    qreal GuessKeyboardHeight() const;

    Ref<QQuickItem> content;
    qreal padding = 100;
};

/// Turns its button red and green by turns.
class test2 : public Engine::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(ClickProbe)
    Q_PROPERTY(QColor color MEMBER color NOTIFY changed)

public:
    Q_INVOKABLE void Click();

private:
    QColor color = Qt::white;
    int counter = 0;
};

} // namespace Tillora
