/*
 * Checks how edits become dirty and clean reports, first for trackers on a text box in a loaded
 * sheet, then for a form that sums up several trackers. Handlers write what they hear into the
 * fixture's list, so a repeated or missing report fails a test just as a wrong one does. Taking
 * the list with std::exchange empties it between stages.
 */
#include "SheetFixture.h"
#include "engine/widgets/InputField.h"
#include "toolkit/tracking/InputChangeTrackerForm.h"
#include "toolkit/tracking/InputFieldChangeTracker.h"
#include "toolkit/tracking/ShownValueTrackers.h"

namespace Tillora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ChangeTrackingTest : public SheetFixture {
protected:
    void Record(Event<bool>& event, const QString& name)
    {
        event.Add(globals.Get(), [=, this](bool dirty) { heard << name + (dirty ? " dirty" : " clean"); });
    }
};

TEST_F(ChangeTrackingTest, AnInputIsComparedOnEveryChangeOrWhenTheEditEnds)
{
    LoadSheet("SheetPage {}", R"(TextBox {
        id: box; text: "Barn"
        InputFieldChangeTracker { id: eager; checkOnValueChanged: true }
        InputFieldChangeTracker { id: patient }
    })");
    Record(Get<InputFieldChangeTracker>("eager")->OnDirtyStateChanged, "eager");
    Record(Get<InputFieldChangeTracker>("patient")->OnDirtyStateChanged, "patient");

    auto* box = Get<Engine::InputField>("box");
    // Against the initial "Barn", the eager tracker turns dirty at "Barn 1", stays silent at "Barn
    // 12", turns clean at "Barn" and dirty at "Shed". The patient one compares when the edit ends.
    for (const auto* text : {"Barn 1", "Barn 12", "Barn", "Shed"})
        box->SetText(text);
    box->OnEndEdit.Raise(box->Text());

    EXPECT_THAT(heard, ElementsAre("eager dirty", "eager clean", "eager dirty", "patient dirty"));
    EXPECT_EQ(Get<InputFieldChangeTracker>("patient")->GetInitialValue(), "Barn");
}

TEST_F(ChangeTrackingTest, AFormIsDirtyUntilItsLastTrackerIsClean)
{
    auto* label = Spawn<TextFieldChangeTracker>();
    auto* icon = Spawn<ImageChangeTracker>();
    InputChangeTrackerForm form;
    Record(form.OnFormDirty, "form");
    label->text = "Open";
    form.RegisterTrackable(label);
    form.RegisterTrackable(icon);

    label->text = "Done";
    // Registering again must not make "Done" the baseline: the later change to "Open" still cleans
    // the label, which the form keeps quiet about while the icon is dirty.
    form.RegisterTrackable(label);
    label->HandleValueChanged("Done");
    icon->HandleValueChanged("flag");
    label->HandleValueChanged("Open");
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("form dirty"));

    form.RefreshTrackable(label);
    EXPECT_EQ(label->initialValue, "Done");
    icon->ResetDirtyState();
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("form dirty", "form clean"));

    label->ForceDirty();
    // Clearing the flag directly leaves the form dirty even after the reset. The clean report
    // comes with the refresh, which must also cope with a destroyed icon.
    label->IsDirty = false;
    form.ResetAllDirtyStates();
    EXPECT_TRUE(form.IsFormDirty);
    icon->DestroyNode();
    form.RefreshAllTrackables();
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("form dirty", "form clean"));

    form.Clear();
    label->ForceDirty();
    EXPECT_THAT(heard, IsEmpty());
}

} // namespace
} // namespace Tillora
