/*
 * Sends one on or off state through the listed nodes, using the first highlight component found on
 * each, and then records it in isOn. A node with none of the three is skipped.
 */
#include "devpages/scene3d/DemoButton.h"

#include "placement/highlight/HighlightWrapper.h"

namespace Tillora {

void DemoButton::SetHighlights(bool on)
{
    for (const auto* object : std::as_const(TestObjects)) {
        // The reference cast throws std::bad_cast if an entry is not a Node.
        const auto& node = dynamic_cast<const Node&>(*object);
        HighlightWrapper* wrapper = node.GetComponent<HLP_TransparentMesh>();
        if (!wrapper)
            wrapper = node.GetComponent<HLP_IndependentChildren>();
        if (wrapper)
            on ? wrapper->EnableHighlight() : wrapper->DisableHighlight();
        else if (auto* effect = node.GetComponent<Engine::HighlightEffect>())
            effect->SetHighlighted(on);
    }
    Set(isOn, on);
}

} // namespace Tillora
