/*
 * Logs what an input field reports, offsets the content by a guessed keyboard height from
 * selection until the edit ends, and switches a color on each click.
 */
#include "devpages/scrolling/InputProbes.h"

#include "engine/widgets/ItemPose.h"

#include <QQuickWindow>

namespace Tillora {

void testt::OnStart()
{
    Log::Info("Main Scene Loaded");
    const Ref input = Engine::InputField::Of(this);
    const Ref pose = Engine::ItemPose::Of(&*content);
    const QPointF original = pose->Position();
    // Shared by the two handlers below to tell a submitted edit from a lost focus. This relies on
    // OnSubmit coming before OnEndEdit, which resets it for the next edit.
    const auto submitted = std::make_shared<bool>(false);

    input->OnSelect.Add(this, [=, this] {
        Log::Info("Input field was clicked/selected");
        Log::Info("Visible: Keyboard is visible.");
        pose->SetPosition(original + QPointF(0, GuessKeyboardHeight() + padding));
    });
    input->OnSubmit.Add(this, [=] { *submitted = true; });
    input->OnEndEdit.Add(this, [=](const QString& text) {
        Log::Info("User finished editing. Final text: {0}", text);
        Log::Info("{0}",
                  std::exchange(*submitted, false) ? "Done: Keyboard input completed."
                                                   : "LostFocus: Keyboard lost focus.");
        pose->SetPosition(original);
    });
}

qreal testt::GuessKeyboardHeight() const
{
    // A window 800 high gives 320; content outside a window gives 0.
    return content->window() ? 0.4 * content->window()->height() : 0;
}

void test2::Click()
{
    Log::Info("click");
    // The counter is read before it is raised, so the first click gives red.
    Set(color, counter++ % 2 == 0 ? Qt::red : Qt::green);
}

} // namespace Tillora
