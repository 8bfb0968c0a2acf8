#pragma once

#include "features/organizations/forms/OrganizationForm.h"
#include "features/organizations/joining/JoinOrganizationPageLogic.h"
#include "toolkit/input/OneAtATime.h"

namespace Tillora {

/// Creates an organization and moves the session into it. It also leads to the public organizations.
class CreateOrganizationPage : public Tillora::OrganizationForm {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Tillora::JoinOrganizationPageLogic* joinOrganizationPage MEMBER joinOrganizationPage)
    Q_PROPERTY(bool backButtonContainer MEMBER backButtonContainer NOTIFY changed)

public:
    Q_INVOKABLE void Create() { CreateAndInvite(); }
    Q_INVOKABLE void OpenJoinPage() { ShowPublicOrganizations(); }
    Q_INVOKABLE void GoBack() const;

    Ref<JoinOrganizationPageLogic> joinOrganizationPage;
    /// False while the user has no organization to go back to.
    bool backButtonContainer = false;

    Event<> OpenInviteOrganizationMembersPanelAction;

protected:
    void OnEnable() override;
    void ReportUnreadableImage() const override;

private:
    void UpdateBackButton();
    Async<> CreateAndInvite();
    Async<bool> CreateAndSwitch();
    Async<bool> CreateWithoutIcon();
    Async<bool> CreateWithIcon();
    bool HandleCreated(const CreateOrganizationResponseData& answer, const QString& success, const QString& failure);
    Async<> ShowPublicOrganizations();

    QString createdOrganizationId;
    OneAtATime creating;
};

} // namespace Tillora
