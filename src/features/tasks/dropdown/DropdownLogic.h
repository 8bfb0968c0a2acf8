#pragma once

#include "engine/runtime/Vocabulary.h"
#include "records/people/User.h"

namespace Tillora {

/// Makes a dropdown an assignee chooser over the organization's members, who are known by their full names.
class DropdownLogic : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString memberIcon MEMBER memberIcon)
    /// The look while nobody is chosen.
    Q_PROPERTY(QString originalDefaultText MEMBER originalDefaultText)
    Q_PROPERTY(QString originalDefaultIcon MEMBER originalDefaultIcon)
    Q_PROPERTY(bool originalIconEnabledState MEMBER originalIconEnabledState)
    Q_PROPERTY(QStringList items MEMBER items NOTIFY itemsChanged)
    /// -1 for nobody.
    Q_PROPERTY(int selectedIndex MEMBER selectedIndex NOTIFY changed)
    Q_PROPERTY(QString selectedText MEMBER selectedText NOTIFY changed)
    Q_PROPERTY(QString selectedIcon MEMBER selectedIcon NOTIFY changed)

public:
    void InitializeDropdown(const std::optional<User>& assigneeToSelect);
    void ApplyDefaultStateVisually();
    Q_INVOKABLE void ResetToDefault();
    /// The user's pick. An index out of range is nobody.
    Q_INVOKABLE void Select(int index);
    std::optional<Member> GetSelectedMember() const;

    QString memberIcon;
    QString originalDefaultText = "select assignee";
    QString originalDefaultIcon;
    bool originalIconEnabledState = true;
    QStringList items;
    int selectedIndex = -1;
    QString selectedText;
    QString selectedIcon;

signals:
    void itemsChanged();

protected:
    void OnWake() override { Select(selectedIndex); }
};

} // namespace Tillora
