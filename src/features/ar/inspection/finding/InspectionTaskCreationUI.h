#pragma once

#include "engine/widgets/InputField.h"
#include "features/ar/inspection/finding/InspectionMediaGallery.h"
#include "toolkit/input/InputFieldBehaviours.h"
#include "toolkit/input/InputFieldValidator.h"

#include <QColor>

namespace Tillora {

/// The panel in which the user names a new finding and then edits it. It only reports what the user does; the
/// finding workflow decides what that means. In Create mode it shows the title alone; in Edit mode also the
/// description and the photos, and Cancel.
class InspectionTaskCreationUI : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Panel* panelRoot MEMBER panelRoot)
    Q_PROPERTY(Engine::InputField* titleInputField MEMBER titleInputField)
    Q_PROPERTY(Engine::InputField* descriptionInputField MEMBER descriptionInputField)
    Q_PROPERTY(Tillora::TMPInputFocusRing* titleFocusRing MEMBER titleFocusRing)
    Q_PROPERTY(Tillora::InspectionMediaGallery* mediaGallery MEMBER mediaGallery)
    Q_PROPERTY(PanelMode mode MEMBER _currentMode NOTIFY changed)
    Q_PROPERTY(bool errorShown MEMBER errorShown NOTIFY changed)
    Q_PROPERTY(QString errorMessage MEMBER errorMessage NOTIFY changed)
    /// The description and the photos.
    Q_PROPERTY(bool detailsShown MEMBER detailsShown NOTIFY changed)
    Q_PROPERTY(bool cancelShown MEMBER cancelShown NOTIFY changed)
    Q_PROPERTY(bool outsideTapShown MEMBER outsideTapShown NOTIFY changed)

public:
    enum PanelMode { Create, Edit };
    Q_ENUM(PanelMode)

    void ShowCreateMode();
    /// Ends when the task's photos are listed.
    Async<> ShowEditMode(QString title, QString description, QString taskId);
    /// Turns an open Create panel into its Edit layout, keeping what it holds.
    void ShowDetailContainers();
    void Hide();
    /// Hides the panel and empties it.
    void ResetUI();

    bool IsTitleValid() const;
    std::vector<MediaResult> GetPendingMedia() const;
    InspectionMediaItem* FindMediaItemByPath(const QString& path) const;
    void SetFocusRingColor(const QColor& color);

    PanelMode CurrentMode() const { return _currentMode; }
    bool IsShown() const { return shown; }
    bool IsErrorShown() const { return errorShown; }
    const QString& ErrorMessage() const { return errorMessage; }
    bool AreDetailsShown() const { return detailsShown; }
    bool IsCancelShown() const { return cancelShown; }
    bool IsOutsideTapShown() const { return outsideTapShown; }

    Q_INVOKABLE void ClickDelete();
    Q_INVOKABLE void ClickReposition();
    Q_INVOKABLE void ClickCancel();
    Q_INVOKABLE void TapOutside();

    Event<QString> OnTitleConfirmed;
    Event<QString, QString> OnDetailsEndEdit;
    Event<MediaResult> OnPhotoAdded;
    Event<QString> OnPhotoRemoved;
    Event<> OnOutsideTapped;
    Event<> OnDeleteRequested;
    Event<> OnRepositionRequested;
    Event<> OnCancelled;

    Ref<Panel> panelRoot;
    Ref<Engine::InputField> titleInputField;
    Ref<Engine::InputField> descriptionInputField;
    Ref<TMPInputFocusRing> titleFocusRing;
    Ref<InspectionMediaGallery> mediaGallery;

protected:
    void OnStart() override;

private:
    /// What both modes do first.
    void Open(PanelMode mode, const QString& title, const QString& description);
    void SetShown(bool value);
    void Unbind();
    void BindValidator();
    void BindTitle();
    void BindDescription();
    void SetupStrip();
    Routine FocusTitle();
    void UpdateOutsideTap();

    void HandleTitleValueChanged(const QString& text);
    void HandleTitleEndEdit(const QString& text);
    void HandleDescriptionEndEdit();
    void HandleTitleValidationStateChanged(ValidatorStatesEnum state, const QString& message);
    void HandleMediaChanged();

    void ShowError(const QString& message);
    void HideError();
    QString ValidatorMessage() const;

    Ref<InputFieldValidator> _titleValidator;
    PanelMode _currentMode = Create;
    bool _titleDirty = false;
    QColor _ringNormalColor = QColor::fromRgbF(0.38F, 0.62F, 1, 1);
    int _lastMediaCount = 0;
    std::vector<Engine::Subscription> _titleListeners;
    std::vector<Engine::Subscription> _descriptionListeners;
    std::vector<Engine::Subscription> _stripListeners;
    Engine::Subscription _validatorListener;
    RoutineHandle _focusing;

    bool shown = false;
    bool errorShown = false;
    QString errorMessage;
    bool detailsShown = false;
    bool cancelShown = false;
    bool outsideTapShown = false;
};

} // namespace Tillora
