#pragma once

#include "engine/runtime/Vocabulary.h"

namespace Tillora {

/// Folds a group of buttons in and out under the header button, in whose panel it is declared.
class DropdownButtonLogic : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<QObject*> managedButtons READ ManagedObjects WRITE SetManagedObjects)
    Q_PROPERTY(QQuickItem* drobdownButtonArrow MEMBER DrobdownButtonArrow)
    Q_PROPERTY(bool startsCollapsed MEMBER startsCollapsed)
    Q_PROPERTY(bool dropdownExpanded MEMBER dropdownExpanded NOTIFY changed)

public:
    Q_INVOKABLE virtual void DropdownSwitch();

    Ref<Node> DropdownButton;
    Ref<QQuickItem> DrobdownButtonArrow;
    bool startsCollapsed = false;
    bool dropdownExpanded = true;

protected:
    void OnStart() override;
    /// The managed buttons that still exist, without the header.
    std::vector<Ref<Panel>> Children() const;
    void TurnArrow();
    void SetExpanded(bool expanded);

private:
    QObjectList ManagedObjects() const { return {ManagedButtons.begin(), ManagedButtons.end()}; }
    void SetManagedObjects(const QObjectList& panels);

    std::vector<Ref<Panel>> ManagedButtons;
};

/// The same, with buttons that grow and shrink. A click during the animation is ignored.
class DropdownButtonAnimation : public DropdownButtonLogic {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double animationDuration MEMBER animationDuration)

public:
    void DropdownSwitch() override;

    double animationDuration = 0.3;

protected:
    void OnStart() override;
    void OnDisable() override;

private:
    Routine Animate();
    void Finish();

    bool isAnimating = false;
};

} // namespace Tillora
