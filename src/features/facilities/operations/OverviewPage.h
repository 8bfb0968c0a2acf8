#pragma once

#include "backend/Loads.h"
#include "features/facilities/cards/CardContainer.h"

namespace Tillora {

/// A list from which the user picks what to work on in AR. Activate it, then call its `Setup`.
class OverviewPage : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use one of the pages")
    Q_PROPERTY(Tillora::CardContainer* cardContainer MEMBER cardContainer)
    Q_PROPERTY(QString sectionText MEMBER sectionText NOTIFY changed)
    Q_PROPERTY(QString operationTypeText MEMBER operationTypeText NOTIFY changed)
    Q_PROPERTY(bool loading MEMBER loading NOTIFY changed)

public:
    Q_INVOKABLE void Close();
    const QString& GetProjectID() const { return facilityId; }

    Event<> OnPageClosed;

protected:
    /// Empties the page for a facility, and gives the number of the load that is to fill it. `failure` says what the
    /// page could not load, should it fail.
    int BeginLoad(const QString& facility, const QString& operation, const QString& failure);
    bool IsSuperseded(int load) const { return IsDestroyed() || load != loads; }
    /// Whether that load may fill the page.
    bool FinishLoad(int load);
    /// Whether a request of that load succeeded while it is the page's. A failure is told in place of the cards.
    bool Fetched(const GraphQLOutcome& outcome, int load, const QString& logPrefix);
    template<class T, class Payload>
    bool Fetched(const GraphQLResult<T>& result, Payload T::* payload, int load, const QString& logPrefix)
    {
        return !IsSuperseded(load)
            && Loaded(result, payload, cardContainer->Load(), loadFailure, {.logPrefix = logPrefix});
    }

    /// Makes the facility's first space the one to scan, or tells the user that it has none.
    bool ChooseFirstSpace(const QString& logTag, const QString& warning) const;

    Ref<CardContainer> cardContainer;
    QString facilityId;

private:
    QString sectionText;
    QString operationTypeText;
    bool loading = false;
    int loads = 0;
    QString loadFailure;
};

} // namespace Tillora
