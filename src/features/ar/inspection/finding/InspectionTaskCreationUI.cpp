/*
 * Runs the finding panel: it moves the title, description and photo strip between layouts and
 * turns widget signals into the events that the workflow listens to. Both modes pass through Open,
 * which drops the old listeners, fills the fields silently, empties the strip and attaches the
 * validator; the mode then binds the fields it needs. ShowDetailContainers skips Open, so an open
 * panel keeps its contents. The flag _titleDirty holds back title errors until the user has
 * touched the title. Hiding cancels the listeners, so a hidden panel has to be opened again before
 * its fields are heard.
 */
#include "features/ar/inspection/finding/InspectionTaskCreationUI.h"

namespace Tillora {

namespace {

const QColor InvalidRingColor = QColor::fromRgbF(1, 0, 0, 1);

QString TrimmedText(const Engine::InputField* field)
{
    return field ? field->Text().trimmed() : QString();
}

// The member is emptied before the first Cancel, and the loop walks the old list, so a second call
// finds nothing to cancel.
void CancelAll(std::vector<Engine::Subscription>& subscriptions)
{
    for (const auto& subscription : std::exchange(subscriptions, {}))
        subscription.Cancel();
}

} // namespace

void InspectionTaskCreationUI::OnStart()
{
    // A fully transparent ring says nothing about its normal colour, so the default from the
    // header stays. HideError puts this colour back later.
    if (titleFocusRing && titleFocusRing->color.alpha() > 0)
        _ringNormalColor = titleFocusRing->color;
    Hide();
}

void InspectionTaskCreationUI::ShowCreateMode()
{
    Open(Create, {}, {});
    Set(detailsShown, false);
    Set(cancelShown, false);
    BindTitle();
    // Two openings in quick succession leave one pending focus, not two.
    _focusing.Stop();
    _focusing = StartRoutine(FocusTitle());
}

Async<> InspectionTaskCreationUI::ShowEditMode(QString title, QString description, QString taskId)
{
    Open(Edit, title, description);
    Set(detailsShown, true);
    Set(cancelShown, true);
    BindTitle();
    BindDescription();
    // The panel is already open and bound here; only the photos are waited for. The parameters are
    // taken by value because the coroutine may outlive the caller's strings. With an empty id the
    // strip stays as empty as Open left it.
    if (mediaGallery && !taskId.isEmpty())
        co_await mediaGallery->LoadFromTaskAsync(taskId);
}

void InspectionTaskCreationUI::Open(PanelMode mode, const QString& title, const QString& description)
{
    Unbind();
    Set(_currentMode, mode);
    // Has to be reset before BindValidator, whose forced check would otherwise show an error on
    // the empty title of a fresh panel.
    _titleDirty = false;
    _lastMediaCount = 0;
    if (titleInputField)
        titleInputField->SetTextWithoutNotify(title);
    if (descriptionInputField)
        descriptionInputField->SetTextWithoutNotify(description);
    SetupStrip();
    HideError();
    SetShown(true);
    BindValidator();
}

void InspectionTaskCreationUI::ShowDetailContainers()
{
    // From here on, the end of a title edit raises OnDetailsEndEdit instead of OnTitleConfirmed,
    // through the same listener.
    Set(_currentMode, Edit);
    Set(detailsShown, true);
    BindDescription();
    Set(cancelShown, true);
}

void InspectionTaskCreationUI::Hide()
{
    // A focus still waiting for its frame would otherwise activate the title of a hidden panel.
    _focusing.Stop();
    Unbind();
    SetShown(false);
}

void InspectionTaskCreationUI::ResetUI()
{
    // Hiding comes first because it cancels the strip listeners, so emptying the gallery does not
    // reach HandleMediaChanged.
    Hide();
    if (mediaGallery)
        mediaGallery->Clear();
    _lastMediaCount = 0;
    if (titleInputField)
        titleInputField->SetTextWithoutNotify({});
    if (descriptionInputField)
        descriptionInputField->SetTextWithoutNotify({});
    HideError();
}

bool InspectionTaskCreationUI::IsTitleValid() const
{
    // A bound validator decides alone. Without one, text that is not blank will do: "  " trims to
    // nothing and is invalid.
    if (_titleValidator)
        return _titleValidator->IsValid();
    return !TrimmedText(titleInputField.Get()).isEmpty();
}

std::vector<MediaResult> InspectionTaskCreationUI::GetPendingMedia() const
{
    return mediaGallery ? mediaGallery->PendingLocalMedia() : std::vector<MediaResult>{};
}

InspectionMediaItem* InspectionTaskCreationUI::FindMediaItemByPath(const QString& path) const
{
    return mediaGallery ? mediaGallery->FindItemByPath(path) : nullptr;
}

void InspectionTaskCreationUI::SetFocusRingColor(const QColor& color)
{
    if (titleFocusRing)
        titleFocusRing->ChangeRingColor(color);
}

void InspectionTaskCreationUI::ClickDelete()
{
    Log::Info("[InspectionTaskCreationUI] Delete clicked");
    OnDeleteRequested.Raise();
}

void InspectionTaskCreationUI::ClickReposition()
{
    Log::Info("[InspectionTaskCreationUI] Reposition clicked");
    OnRepositionRequested.Raise();
}

void InspectionTaskCreationUI::ClickCancel()
{
    Log::Info("[InspectionTaskCreationUI] Cancel clicked");
    OnCancelled.Raise();
}

void InspectionTaskCreationUI::TapOutside()
{
    Log::Info("[InspectionTaskCreationUI] Outside tap detected");
    OnOutsideTapped.Raise();
}

void InspectionTaskCreationUI::SetShown(bool value)
{
    // Hiding ends an edit, whose end the listeners, removed before, no longer hear.
    Set(shown, value);
    if (panelRoot)
        panelRoot->SetActive(value);
    // Comes after SetActive so that it reads the focus as hiding or showing left it. With shown
    // false the result is false whatever the focus.
    UpdateOutsideTap();
}

void InspectionTaskCreationUI::Unbind()
{
    CancelAll(_titleListeners);
    CancelAll(_descriptionListeners);
    CancelAll(_stripListeners);
    _validatorListener.Cancel();
    _titleValidator = nullptr;
}

void InspectionTaskCreationUI::BindValidator()
{
    _validatorListener.Cancel();
    _titleValidator = titleInputField ? titleInputField->GetComponent<InputFieldValidator>() : nullptr;
    if (!_titleValidator)
        return;
    _validatorListener = _titleValidator->OnValidationStateChanged.Add(
        this, &InspectionTaskCreationUI::HandleTitleValidationStateChanged);
    // The text was set without notification, so the check is asked for explicitly, and after
    // subscribing so that the listener can hear its result.
    _titleValidator->ForceValidateCurrentText();
}

void InspectionTaskCreationUI::BindTitle()
{
    CancelAll(_titleListeners);
    if (!titleInputField)
        return;
    using Self = InspectionTaskCreationUI;
    _titleListeners = {
        titleInputField->OnValueChanged.Add(this, &Self::HandleTitleValueChanged),
        titleInputField->OnEndEdit.Add(this, &Self::HandleTitleEndEdit),
        titleInputField->OnSelect.Add(this, [this](const QString&) { UpdateOutsideTap(); }),
        titleInputField->OnDeselect.Add(this, [this](const QString&) { UpdateOutsideTap(); }),
    };
}

void InspectionTaskCreationUI::BindDescription()
{
    // Makes a repeated call harmless: ShowDetailContainers on a panel already in Edit mode would
    // otherwise report each edit twice.
    CancelAll(_descriptionListeners);
    if (!descriptionInputField)
        return;
    _descriptionListeners = {
        descriptionInputField->OnEndEdit.Add(this, [this](const QString&) { HandleDescriptionEndEdit(); }),
        descriptionInputField->OnSelect.Add(this, [this](const QString&) { UpdateOutsideTap(); }),
        descriptionInputField->OnDeselect.Add(this, [this](const QString&) { UpdateOutsideTap(); }),
    };
}

void InspectionTaskCreationUI::SetupStrip()
{
    CancelAll(_stripListeners);
    _lastMediaCount = 0;
    if (!mediaGallery)
        return;
    // Emptied between cancelling and subscribing, so that the clearing is not taken for a change
    // by the user. The count starts at 0, so the first photo counts as growth.
    mediaGallery->Clear();
    _stripListeners = {
        mediaGallery->OnMediaChanged.Add(this, &InspectionTaskCreationUI::HandleMediaChanged),
        mediaGallery->OnUploadedPhotoRemoved.Add(this, [this](const QString& id) { OnPhotoRemoved.Raise(id); }),
    };
}

Routine InspectionTaskCreationUI::FocusTitle()
{
    co_await NextFrame();
    // Checked after the wait, since the field may have gone during that frame.
    if (!titleInputField)
        co_return;
    titleInputField->SetInteractable(true);
    titleInputField->Activate();
}

void InspectionTaskCreationUI::UpdateOutsideTap()
{
    const auto editing = [](const Ref<Engine::InputField>& field) { return field && field->IsFocused(); };
    // The workflow answers an outside tap by cancelling or deleting, so the flag is down while
    // either field is being typed in. With the title focused it is false; once the title is
    // deselected and the description is idle it turns true.
    Set(outsideTapShown, shown && !editing(titleInputField) && !editing(descriptionInputField));
}

void InspectionTaskCreationUI::HandleTitleValueChanged(const QString& text)
{
    // An empty value before any typing is no mistake yet. After "A" has been typed, clearing the
    // field gets past this test and is judged.
    if (!_titleDirty && text.isEmpty())
        return;
    _titleDirty = true;
    if (IsTitleValid())
        HideError();
    else
        ShowError(ValidatorMessage());
}

void InspectionTaskCreationUI::HandleTitleEndEdit(const QString& text)
{
    // Leaving the field counts as touching it, so an untouched empty title is now reported too.
    _titleDirty = true;
    if (!IsTitleValid())
        return ShowError(_titleValidator ? ValidatorMessage() : QStringLiteral("Title is required"));
    HideError();
    // In Create mode " Crack " is raised as the confirmed title "Crack". In Edit mode the
    // description goes with it, because the workflow compares both with what it last saved.
    if (_currentMode == Create)
        OnTitleConfirmed.Raise(text.trimmed());
    else
        OnDetailsEndEdit.Raise(text.trimmed(), TrimmedText(descriptionInputField.Get()));
}

void InspectionTaskCreationUI::HandleDescriptionEndEdit()
{
    OnDetailsEndEdit.Raise(TrimmedText(titleInputField.Get()), TrimmedText(descriptionInputField.Get()));
}

void InspectionTaskCreationUI::HandleTitleValidationStateChanged(ValidatorStatesEnum state, const QString& message)
{
    if (!_titleDirty)
        return;
    if (state == ValidatorStatesEnum::Valid)
        HideError();
    else
        ShowError(message);
}

void InspectionTaskCreationUI::HandleMediaChanged()
{
    const auto& local = mediaGallery->PendingLocalMedia();
    const int count = static_cast<int>(local.size());
    // Only growth is an addition: going from 2 to 3 raises the last item, while going from 3 to 2
    // just lowers the mark, so that the next photo counts again. Growth also guarantees that the
    // list is not empty for back().
    if (count > _lastMediaCount)
        OnPhotoAdded.Raise(local.back());
    _lastMediaCount = count;
}

void InspectionTaskCreationUI::ShowError(const QString& message)
{
    // The text is set before the flag, so whoever reacts to the flag finds the new message.
    Set(errorMessage, message);
    Set(errorShown, true);
    SetFocusRingColor(InvalidRingColor);
}

void InspectionTaskCreationUI::HideError()
{
    // The message itself is kept, so ErrorMessage() means something only while IsErrorShown() is
    // true.
    Set(errorShown, false);
    SetFocusRingColor(_ringNormalColor);
}

QString InspectionTaskCreationUI::ValidatorMessage() const
{
    return _titleValidator ? _titleValidator->GetValidatorStateString(_titleValidator->GetLatestValidationState())
                           : QString();
}

} // namespace Tillora
