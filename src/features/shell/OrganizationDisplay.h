#pragma once

#include "engine/runtime/Vocabulary.h"
#include "records/organizations/OrganizationData.h"

namespace Tillora {

/// What the header, the cards and the dashboard all show of an organization. `OrganizationIcon` draws its icon.
class OrganizationDisplay : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use one of the components that show an organization")
    Q_PROPERTY(QString organizationNameText MEMBER organizationNameText NOTIFY changed)
    Q_PROPERTY(QString ownerText MEMBER ownerText NOTIFY changed)
    Q_PROPERTY(QString iconUrl MEMBER iconUrl NOTIFY changed)
    Q_PROPERTY(QString defaultText MEMBER defaultText NOTIFY changed)

public:
    QString organizationNameText;
    QString ownerText;
    QString iconUrl;
    /// The initial, which stands in for an icon that is missing or cannot be loaded.
    QString defaultText;

protected:
    /// An icon address with the plain scheme is changed to the secure one, in the record too.
    void Display(OrganizationData& organization);
};

/// The first character in upper case; empty for an empty name.
QString InitialOf(const QString& name);

} // namespace Tillora
