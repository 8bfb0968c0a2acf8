#pragma once

#include "engine/runtime/Vocabulary.h"

namespace Tillora {

/// One piece of protective equipment.
class PPECardLogic : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString ppeImage MEMBER ppeImage NOTIFY changed)
    Q_PROPERTY(QString ppeTitleText MEMBER ppeTitleText NOTIFY changed)

public:
    Q_INVOKABLE void Setup(const QString& icon, const QString& name)
    {
        Set(ppeImage, icon.isEmpty() ? defaultImage : icon);
        Set(ppeTitleText, name);
    }

    QString ppeImage;
    QString defaultImage = QStringLiteral("health_and_safety");
    QString ppeTitleText;
};

/// A warning or a hint of a procedure's step.
class ProcedureItemLogic : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString titleText MEMBER titleText NOTIFY changed)
    Q_PROPERTY(QString descriptionText MEMBER descriptionText NOTIFY changed)
    /// Both, for a row that has one label only.
    Q_PROPERTY(QString text READ Text NOTIFY changed)

public:
    Q_INVOKABLE void Setup(const QString& title, const QString& description)
    {
        Set(titleText, title);
        Set(descriptionText, description);
    }

    QString Text() const { return descriptionText.isEmpty() ? titleText : titleText + ": " + descriptionText; }

    QString titleText;
    QString descriptionText;
};

} // namespace Tillora
