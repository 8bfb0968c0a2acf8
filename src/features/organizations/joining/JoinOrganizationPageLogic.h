#pragma once

#include "backend/Results.h"
#include "engine/widgets/CardModel.h"
#include "features/shell/OrganizationDisplay.h"
#include "records/organizations/OrganizationOperations.h"
#include "toolkit/feedback/EmptyStateCardLogic.h"
#include "toolkit/input/OneAtATime.h"

namespace Tillora {

class PublicOrganizationCardLogic : public Tillora::OrganizationDisplay {
    Q_OBJECT
    QML_ELEMENT

public:
    void Setup(OrganizationData& organization) { Display(organization); }
    Q_INVOKABLE void Join() const { joinButton.Raise(); }

    Event<> joinButton;
};

/// Lists the public organizations that the user is not in yet, and joins one with a single tap.
class JoinOrganizationPageLogic : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::CardModel* cardContainer READ Cards CONSTANT)
    Q_PROPERTY(Tillora::EmptyStateCardLogic* emptyStateCardLogic MEMBER emptyStateCardLogic)

public:
    /// The answer of a load of the public organizations, or its failure in place of the empty state.
    void Show(const GraphQLResult<RetrieveOrganizationsResponseData>& result);
    Q_INVOKABLE void GoBack();
    Engine::CardModel* Cards() { return &cardContainer; }

    Ref<EmptyStateCardLogic> emptyStateCardLogic;

private:
    void AddCard(const std::shared_ptr<OrganizationData>& organization);
    Async<> JoinOrganization(QString organizationId);
    static Async<> JoinAndEnter(QString organizationId);

    Engine::CardModel cardContainer{this};
    OneAtATime joining;
};

} // namespace Tillora
