/*
 * Declares the page that QML drives through its invokable methods, while the address list and the
 * open state of the panel flow back to QML as properties. The list lasts for one visit, as
 * enabling the page empties it.
 */
#pragma once

#include "engine/runtime/Vocabulary.h"
#include "engine/widgets/InputField.h"
#include "toolkit/animation/Animators.h"
#include "toolkit/input/OneAtATime.h"

namespace Tillora {

/// Collects e-mail addresses, and invites them one after another to the current organization.
class InviteOrganizationMembersPage : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::InputField* selectedEmailText MEMBER selectedEmailText)
    Q_PROPERTY(Tillora::RotationAnimator* rotationIcon MEMBER rotationIcon)
    Q_PROPERTY(QStringList selectedEmailsList MEMBER selectedEmailsList NOTIFY changed)
    Q_PROPERTY(bool isInvitedMembersPanelOpen MEMBER IsInvitedMembersPanelOpen NOTIFY changed)

public:
    Q_INVOKABLE void AddEmailToContainer();
    Q_INVOKABLE void ToggleInviteMembersPanel();
    // Passes on the list as it is at the tap and returns without waiting for the invitations.
    Q_INVOKABLE void InviteOrganizationMembers() { SendInvitations(selectedEmailsList); }
    Q_INVOKABLE void SwitchToOrganizationScene() const;

    Ref<Engine::InputField> selectedEmailText;
    Ref<RotationAnimator> rotationIcon;
    QStringList selectedEmailsList;
    bool IsInvitedMembersPanelOpen = true;

protected:
    void OnEnable() override;

private:
    void ClearEmailContainer() { Set(selectedEmailsList, {}); }
    Async<> SendInvitations(QStringList addresses);

    // Keeps a second run from starting while the first one is still sending or leaving the page.
    OneAtATime sending;
};

} // namespace Tillora
