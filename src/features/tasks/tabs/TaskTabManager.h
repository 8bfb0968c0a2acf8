#pragma once

#include "features/tasks/tabs/TaskTabPanel.h"

namespace Tillora {

/// The tab bar of the details page. Its three panels are stacked, attachments lowest and subtasks on top, and a tab
/// opens the panels below its own as well. A tap is ignored while a panel slides.
class TaskTabManager : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Tillora::TaskTabPanel* attachmentsPanel MEMBER attachmentsPanel)
    Q_PROPERTY(Tillora::TaskTabPanel* commentPanel MEMBER commentPanel)
    Q_PROPERTY(Tillora::TaskTabPanel* subtaskPanel MEMBER subtaskPanel)
    /// Whether the details tab is shown.
    Q_PROPERTY(bool detailsButton MEMBER detailsButton NOTIFY changed)
    /// What lies on top, or will once the slides have ended.
    Q_PROPERTY(Tab currentTab MEMBER currentTab NOTIFY changed)

public:
    enum Tab { Details, Attachments, Comments, Subtasks };
    Q_ENUM(Tab)

    Q_INVOKABLE void DetailsButtonClicked() { SlideTo(Details); }
    Q_INVOKABLE void AttachmentsButtonClicked() { Choose(Attachments); }
    Q_INVOKABLE void CommentsButtonClicked() { Choose(Comments); }
    Q_INVOKABLE void SubtaskButtonClicked() { Choose(Subtasks); }

    void UpdateTabButtonsManual(bool anySubPanelOpen, bool isAttachmentOpen, bool isCommentOpen, bool isSubtaskOpen);
    void UpdateTabButtons();
    Q_INVOKABLE void ResetTabs();

    Ref<TaskTabPanel> attachmentsPanel;
    Ref<TaskTabPanel> commentPanel;
    Ref<TaskTabPanel> subtaskPanel;
    bool detailsButton = false;
    Tab currentTab = Details;
    /// Whether the page's AI button is to be shown, which it is while no panel is open.
    Event<bool> OnAIButtonToggled;

protected:
    void OnEnable() override { UpdateTabButtons(); }
    void OnStart() override { UpdateTabButtons(); }

private:
    void Choose(Tab tab);
    void SlideTo(Tab tab);
};

} // namespace Tillora
