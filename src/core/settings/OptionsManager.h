#pragma once

#include "engine/runtime/Vocabulary.h"

#include <QHash>

namespace Tillora {

struct PriorityData1;

/// Holds the priorities' look, and the icons of protective equipment. An icon is the name of one.
class OptionsManager : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    struct PPEIconEntry {
        QString ppeName;
        QString sprite;
    };

    OptionsManager();

    QString GetPPEIcon(const QString& ppeName) const;

    std::shared_ptr<PriorityData1> prioritySettingsAsset;
    std::vector<PPEIconEntry> ppeDefaultSprites{
        {"helmet", "engineering"}, {"gloves", "back_hand"}, {"goggles", "visibility"},
        {"mask", "masks"},         {"boots", "hiking"},
    };
    QString defaultPPEImage = QStringLiteral("health_and_safety");

protected:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    QHash<QString, QString> ppeLookup;
};

} // namespace Tillora
