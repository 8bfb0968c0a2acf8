#pragma once

#include "engine/runtime/Vocabulary.h"
#include "engine/widgets/InputField.h"

namespace Tillora {

/// Lifts `content` by the soft keyboard's whole height while an input is edited.
/// It starts out disabled on a platform that has no soft keyboard.
class SimpleKeyboardMover : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::InputField* inputField MEMBER inputField)
    Q_PROPERTY(QQuickItem* content MEMBER content)
    Q_PROPERTY(double animationDuration MEMBER animationDuration)

public:
    SimpleKeyboardMover();

    Ref<Engine::InputField> inputField;
    Ref<QQuickItem> content;
    double animationDuration = 0.3;

protected:
    void OnStart() override;

private:
    Routine Lift();
    void MoveTo(QPointF target);

    QPointF originalPosition;
    RoutineHandle measuring;
};

} // namespace Tillora
