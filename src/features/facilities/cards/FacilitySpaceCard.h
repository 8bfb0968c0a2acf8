#pragma once

#include "engine/runtime/Vocabulary.h"
#include "records/placement/LocalizationProvider.h"

namespace Tillora {

/// One space of a facility, with how many of its pictures are calibrated; or the whole of a facility without spaces.
class FacilitySpaceCard : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString spaceName MEMBER spaceName NOTIFY changed)
    Q_PROPERTY(QString registeredImagesText MEMBER registeredImagesText NOTIFY changed)
    Q_PROPERTY(QString layersText MEMBER layersText NOTIFY changed)
    Q_PROPERTY(QString createdAtText MEMBER createdAtText NOTIFY changed)
    Q_PROPERTY(double progressBar MEMBER progressBar NOTIFY changed)
    Q_PROPERTY(QString progressBarText MEMBER progressBarText NOTIFY changed)

public:
    void Initialize(const std::shared_ptr<AnchorsGroup>& anchorsGroup);
    void InitializeWithoutAnchors(const QString& projectName, qint64 createdAt);

    Q_INVOKABLE void Click() const;
    Q_INVOKABLE void ShowModel() const { ShowModelButtonClicked.Raise(selectedAnchorsGroup); }

    QString spaceName;
    QString registeredImagesText;
    QString layersText;
    QString createdAtText;
    double progressBar = 0; ///< From 0 to 1.
    QString progressBarText;

    // The group is null on the card of the whole facility.
    Event<std::shared_ptr<AnchorsGroup>> SpaceCardButtonClicked;
    Event<std::shared_ptr<AnchorsGroup>> ShowModelButtonClicked;

private:
    void Show(const QString& name, const QString& registeredImages, double progress);
    void ShowAge(quint64 createdAt);

    std::shared_ptr<AnchorsGroup> selectedAnchorsGroup;
};

} // namespace Tillora
