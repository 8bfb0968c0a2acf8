#pragma once

#include "engine/runtime/Vocabulary.h"
#include "engine/widgets/CardModel.h"

namespace Tillora {

struct BimElementDetails;

/// A section's title, or a property with its value.
class BimPropertyRow : public Engine::Component {
    Q_OBJECT
    Q_PROPERTY(QString key MEMBER key CONSTANT)
    Q_PROPERTY(QString value MEMBER value CONSTANT)
    Q_PROPERTY(bool isHeader MEMBER isHeader CONSTANT)

public:
    QString key;
    QString value;
    bool isHeader = false;
};

/// All that the backend knows of one element. Its node is inactive until there is something to show.
class BimElementDetailsPanel : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString elementNameText MEMBER elementNameText NOTIFY changed)
    Q_PROPERTY(QString elementTypeText MEMBER elementTypeText NOTIFY changed)
    Q_PROPERTY(Engine::CardModel* rows READ Rows CONSTANT)

public:
    /// Before the request: it shows the loading overlay, which `Populate` or `ShowError` hides.
    void Open(const QString& elementName, const QString& ifcType);
    void Populate(const BimElementDetails& details);
    static void ShowError(const QString& message);
    Q_INVOKABLE void Close();

    Engine::CardModel* Rows() { return &rows; }

    QString elementNameText;
    QString elementTypeText;

private:
    void SetHeader(const QString& elementName, const QString& ifcType);

    Engine::CardModel rows{this};
};

} // namespace Tillora
