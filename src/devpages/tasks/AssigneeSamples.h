/*
 * Drives an assignee dropdown with three preselections: nobody, the current user and a made-up
 * user. The resulting choice comes back through the dropdown's changed signal and is shown as an
 * email address.
 */
#pragma once

#include "core/DataManager.h"
#include "features/tasks/dropdown/DropdownLogic.h"

namespace Tillora {

/// Fills the assignee dropdown of its page, and tells who is chosen.
class AssigneeSamples : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Tillora::DropdownLogic* dropdown MEMBER dropdown)
    Q_PROPERTY(QString chosen MEMBER chosen NOTIFY changed)

public:
    Q_INVOKABLE void PreselectMe() { dropdown->InitializeDropdown(Data().UserData.User); }
    Q_INVOKABLE void PreselectStranger()
    {
        dropdown->InitializeDropdown(User{.FirstName = "No", .LastName = "Member"});
    }

protected:
    void OnStart() override
    {
        // Connected before the first InitializeDropdown, so a change signalled by that call
        // already reaches chosen.
        connect(dropdown, &DropdownLogic::changed, this, [this] {
            const auto member = dropdown->GetSelectedMember();
            Set(chosen, member ? member->Email : "nobody");
        });
        dropdown->InitializeDropdown(std::nullopt);
    }

private:
    Ref<DropdownLogic> dropdown;
    QString chosen = "nobody";
};

} // namespace Tillora
