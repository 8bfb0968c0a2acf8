#pragma once

#include "engine/runtime/Vocabulary.h"

#include <QImage>

namespace Tillora {

/// The full-screen loading overlay, over a blurred still of the screen. One `Hide` ends any number of `Show`s.
class LoadingManager : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Panel* loadingPanel MEMBER loadingPanel)
    Q_PROPERTY(QQuickItem* loadingIcon MEMBER loadingIcon)
    Q_PROPERTY(QString loadingText MEMBER loadingText NOTIFY changed)
    Q_PROPERTY(bool leavable READ IsLeavable NOTIFY changed)
    Q_PROPERTY(QImage blurredBackground MEMBER blurredBackground NOTIFY changed)
    Q_PROPERTY(int blurIterations MEMBER blurIterations)
    Q_PROPERTY(int downscale MEMBER downscale)
    Q_PROPERTY(double rotationSpeed MEMBER rotationSpeed)

public:
    static inline Ref<LoadingManager> Instance;

    /// Shows the overlay at the end of this frame.
    void Show();
    /// The same, with a way out until `Hide`: the overlay's Back button, Escape and Back then hide it and call `leave`.
    void Show(std::function<void()> leave);
    void Hide();
    /// Takes the way out, if there is one.
    Q_INVOKABLE void Leave();
    bool IsLeavable() const { return static_cast<bool>(wayOut); }
    /// Sets the text line until `Hide`; does not show the overlay.
    void ShowLoadingText(const QString& text) { Set(loadingText, text); }
    /// Shown, or about to be.
    bool IsShown() const { return showRoutine.IsRunning(); }
    /// Counts the `Show`s; 0 while hidden.
    quint64 Showing() const { return IsShown() ? shows : 0; }

    Ref<Panel> loadingPanel;
    Ref<QQuickItem> loadingIcon;
    QString loadingText;
    QImage blurredBackground;
    int blurIterations = 2;
    int downscale = 1;
    double rotationSpeed = 200; ///< degrees per second

protected:
    void OnWake() override { ClaimInstance(Instance); }
    void OnStart() override;

private:
    Routine ShowAndSpin();
    QImage CaptureBlurred() const;

    RoutineHandle showRoutine;
    std::function<void()> wayOut;
    quint64 shows = 0;
};

/// A spinner for one region of a page, with a text line whose dots cycle.
class LocalLoadingIndicator : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* loadingIcon MEMBER loadingIcon)
    Q_PROPERTY(double rotationSpeed MEMBER rotationSpeed)
    Q_PROPERTY(QString loadingText MEMBER loadingText NOTIFY changed)
    Q_PROPERTY(bool textShown MEMBER textShown NOTIFY changed)
    Q_PROPERTY(QString baseText MEMBER baseText WRITE SetLoadingText)
    Q_PROPERTY(bool autoAnimateDots MEMBER autoAnimateDots)
    Q_PROPERTY(double dotAnimationSpeed MEMBER dotAnimationSpeed)

public:
    /// The label shows it from the next dot on; an empty text hides the label.
    void SetLoadingText(const QString& text);
    void ResetRotation();

    Ref<QQuickItem> loadingIcon;
    double rotationSpeed = 200;
    QString loadingText;
    bool textShown = true;
    bool autoAnimateDots = true;
    double dotAnimationSpeed = 0.5;

protected:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override { dotRoutine.Stop(); }

private:
    Routine AnimateDots();

    RoutineHandle dotRoutine;
    QString baseText = "Loading";
};

} // namespace Tillora
