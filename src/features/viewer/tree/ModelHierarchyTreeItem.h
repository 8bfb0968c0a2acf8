#pragma once

#include "engine/runtime/Component.h"
#include "features/viewer/tree/ModelTreeRows.h"

namespace Tillora {

/// The view of one row of the model tree. The panel has only enough of them to fill its window, and moves them from row
/// to row; all state is in the row.
class ModelHierarchyTreeItem : public Engine::Component {
    Q_OBJECT
    Q_PROPERTY(int position READ Position NOTIFY changed)
    Q_PROPERTY(QString nameLabel READ NameLabel NOTIFY changed)
    Q_PROPERTY(int depth READ Depth NOTIFY changed)
    Q_PROPERTY(bool hasChildren READ HasChildren NOTIFY changed)
    Q_PROPERTY(bool isExpanded READ IsExpanded NOTIFY changed)
    Q_PROPERTY(bool isGroup READ IsGroup NOTIFY changed)
    Q_PROPERTY(bool hasEye READ HasEye NOTIFY changed)
    Q_PROPERTY(bool isVisible READ IsVisible NOTIFY changed)
    Q_PROPERTY(bool highlighted MEMBER highlighted NOTIFY changed)

public:
    /// Shows `shownRow` as it is now, at that index of the list.
    void Setup(ModelTreeRows::Row shownRow, int index, bool isSelected);
    /// Shows nothing, until the next `Setup`.
    void Release() { Setup(std::make_shared<VirtualRow>(), -1, false); }

    Q_INVOKABLE void ToggleExpand();
    Q_INVOKABLE void ToggleVisibility();
    /// The first tap of a double tap is a single tap too.
    Q_INVOKABLE void Tap();

    const ModelTreeRows::Row& Row() const { return row; }
    /// Negative while it is not in use.
    int Position() const { return position; }
    QString NameLabel() const { return row->Name(); }
    int Depth() const { return row->depth; }
    bool HasChildren() const { return row->hasChildren; }
    bool IsExpanded() const { return row->isExpanded; }
    bool IsGroup() const { return row->isGroup; }
    bool HasEye() const { return !row->isGroup || row->showVisibility; }
    /// What the view drew when the row was last set up.
    bool IsVisible() const { return shown; }

    // Each carries the row, which the view may have left by the time a handler ends.
    Event<ModelTreeRows::Row> OnExpandToggled;
    Event<ModelTreeRows::Row> OnVisibilityToggled;
    Event<ModelTreeRows::Row> OnSelected;
    Event<ModelTreeRows::Row> OnDoubleClicked;

    double doubleTapTime = 0.3;

private:
    ModelTreeRows::Row row = std::make_shared<VirtualRow>();
    int position = -1;
    bool highlighted = false;
    bool shown = false;
    std::optional<double> lastSelectClickTime;
};

} // namespace Tillora
