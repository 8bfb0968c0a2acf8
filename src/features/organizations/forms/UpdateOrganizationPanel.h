#pragma once

#include "features/organizations/forms/OrganizationForm.h"
#include "toolkit/input/OneAtATime.h"

namespace Tillora {

/// Edits the current organization. Both saving and leaving load the organization scene anew.
class UpdateOrganizationPanel : public Tillora::OrganizationForm {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::InputField* selectedOrganizationDescriptionText MEMBER selectedOrganizationDescriptionText)

public:
    void Setup(const std::shared_ptr<OrganizationData>& organization);
    Q_INVOKABLE void CallUpdateOrganization() { Save(); }
    Q_INVOKABLE void OnBackButtonClicked() { ConfirmDiscard(); }

    Ref<Engine::InputField> selectedOrganizationDescriptionText;

protected:
    void OnWake() override;
    void ReportUnreadableImage() const override;

private:
    void LoadOrganizationIcon(const QString& url);
    Async<> Save();
    Async<bool> UpdateOrganizationAsync();
    /// The fields that differ from what `Setup` showed.
    UpdateOrganizationPayload Changes() const;
    Async<bool> UpdateOrganizationDetailsOnlyAsync(UpdateOrganizationPayload details);
    Async<bool> UpdateOrganizationWithNewIconAsync(UpdateOrganizationPayload details);
    static bool HandleAnswer(bool updated, const QString& success, const QString& failure);
    Async<> ConfirmDiscard();

    QString originalIconUrl;
    /// What the form showed of the organization.
    CreateOrganizationNoIconPayload shown;
    OneAtATime saving;
};

} // namespace Tillora
