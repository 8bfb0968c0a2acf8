/*
 * Shows and hides a group of panels and turns the header's arrow by half a turn with each switch.
 * The plain class flips the panels and `dropdownExpanded` at once. The animated one scales the
 * panels over several frames first, and flips the flag in Finish, so during the animation the flag
 * still tells the state being left.
 */
#include "toolkit/layout/DropdownButtons.h"

namespace Tillora {

void DropdownButtonLogic::SetManagedObjects(const QObjectList& panels)
{
    ManagedButtons.clear();
    for (auto* object : panels)
        ManagedButtons.emplace_back(qobject_cast<Panel*>(object));
}

void DropdownButtonLogic::OnStart()
{
    DropdownButton = GetNode();
    Set(dropdownExpanded, true);
    // The qualified call bypasses the animated override, so the group starts out folded without a
    // transition.
    if (startsCollapsed)
        DropdownButtonLogic::DropdownSwitch();
}

std::vector<Ref<Panel>> DropdownButtonLogic::Children() const
{
    // Entries that were no Panel were stored as null by the cast and drop out here, as does the
    // header, which must stay visible to be clicked.
    auto children = ManagedButtons;
    std::erase_if(children, [this](const Node* button) { return !button || button == DropdownButton; });
    return children;
}

void DropdownButtonLogic::TurnArrow()
{
    if (DrobdownButtonArrow)
        DrobdownButtonArrow->setRotation(std::fmod(DrobdownButtonArrow->rotation() + 180, 360));
}

void DropdownButtonLogic::SetExpanded(bool expanded)
{
    for (const auto& child : Children())
        child->SetActive(expanded);
    Set(dropdownExpanded, expanded);
}

void DropdownButtonLogic::DropdownSwitch()
{
    TurnArrow();
    SetExpanded(!dropdownExpanded);
}

void DropdownButtonAnimation::OnStart()
{
    DropdownButtonLogic::OnStart();
    for (const auto& child : Children())
        child->setScale(1);
}

void DropdownButtonAnimation::OnDisable()
{
    // The animation stops with the node, and would otherwise block the header for good.
    StopAllRoutines();
    if (isAnimating)
        Finish();
}

void DropdownButtonAnimation::DropdownSwitch()
{
    if (isAnimating || !IsActiveAndEnabled())
        return;
    TurnArrow();
    StartRoutine(Animate());
}

Routine DropdownButtonAnimation::Animate()
{
    isAnimating = true;
    // The flag is still the old state: an expanded group shrinks to 0, a folded one grows to 1.
    const double target = dropdownExpanded ? 0 : 1;
    std::vector<std::pair<Ref<Panel>, double>> starts;
    for (const auto& child : Children()) {
        // Panels must be active to be seen growing. When folding, they stay active until Finish
        // hides them.
        if (!dropdownExpanded)
            child->SetActive(true);
        starts.emplace_back(child, child->scale());
    }
    for (double elapsed = 0; elapsed < animationDuration;) {
        co_await NextFrame();
        elapsed += Clock::DeltaTime();
        const double t = std::min(1.0, elapsed / animationDuration);
        for (const auto& [child, start] : starts) {
            // Eases in and out: after a quarter of the time the scale has covered about 0.16 of
            // its way. A panel may have gone since the last frame, hence the check.
            if (child)
                child->setScale(std::lerp(start, target, t * t * (3 - 2 * t)));
        }
    }
    Finish();
}

void DropdownButtonAnimation::Finish()
{
    isAnimating = false;
    // Sets the exact end scale, also when the animation was cut short or had no duration. It must
    // come before SetExpanded, which flips the flag read here.
    for (const auto& child : Children())
        child->setScale(dropdownExpanded ? 0 : 1);
    SetExpanded(!dropdownExpanded);
}

} // namespace Tillora
