/*
 * Shows three uses of a sticky scroll view: snapping to its pinned element, pinning a fixed index,
 * and pinning or releasing a clicked row.
 */
#include "devpages/scrolling/StickyExamples.h"

namespace Tillora {

void SnapToElementButton::Click() const
{
    if (_stickyScrollView)
        _stickyScrollView->SnapToStickedElement();
}

Routine SelectStaticElementOnAwake::Attach()
{
    co_await EndOfFrame();
    _stickyScrollView->AttachStickyElement(_stickyElement);
}

void SelectableStickyElement::Click()
{
    auto* view = GetComponentInParent<StickyScrollView>();
    auto* row = dynamic_cast<Panel*>(GetNode());
    if (!view || !row)
        return;
    if (_isAttached)
        return view->DetachStickyElement();
    // Each callback holds a Ref to this component, and _isAttached changes when the view calls
    // one, not at the click itself.
    const auto showing = [this](bool attached) {
        return [self = Ref(this), attached] { self->Set(self->_isAttached, attached); };
    };
    view->AttachStickyElement(row->parentItem()->childItems().indexOf(row), showing(true), showing(false));
}

} // namespace Tillora
