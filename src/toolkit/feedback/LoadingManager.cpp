/*
 * Runs a full-screen loading overlay and a small local spinner, both turned by the same helper.
 * Show starts a routine that waits for the end of the frame, captures and blurs the window, then
 * activates the panel and spins the icon until it is stopped. That routine's handle doubles as the
 * shown state, so Hide stops it before it clears the rest. The local indicator turns its icon on
 * update and cycles its dots in a routine of its own.
 */
#include "toolkit/feedback/LoadingManager.h"

#include <QQuickWindow>

#include <cmath>

namespace Tillora {
namespace {

void Turn(QQuickItem* icon, double degreesPerSecond)
{
    // Scaling by the frame time keeps the speed independent of the frame rate: 200 degrees per
    // second over 0.02 s is 4 degrees.
    if (icon && icon->isVisible())
        icon->setRotation(std::fmod(icon->rotation() + degreesPerSecond * Clock::DeltaTime(), 360));
}

/// One pass of a separable 1-2-1 blur, along the step (`dx`, `dy`).
QImage Blurred(const QImage& source, int dx, int dy)
{
    QImage result(source.size(), source.format());
    const auto pixel = [&](int x, int y) {
        // Coordinates beyond an edge repeat the edge pixel. The factor 4 needs a format of four
        // bytes per pixel, which CaptureBlurred provides.
        return source.constScanLine(std::clamp(y, 0, source.height() - 1)) + 4 * std::clamp(x, 0, source.width() - 1);
    };
    for (int y = 0; y < source.height(); ++y) {
        uchar* out = result.scanLine(y);
        for (int x = 0; x < source.width(); ++x) {
            const uchar *before = pixel(x - dx, y - dy), *here = pixel(x, y), *after = pixel(x + dx, y + dy);
            // The centre counts twice: neighbours 0 and 200 around 100 give (0 + 200 + 200) / 4 =
            // 100.
            for (int channel = 0; channel < 4; ++channel)
                *out++ = static_cast<uchar>((before[channel] + 2 * here[channel] + after[channel]) / 4);
        }
    }
    return result;
}

} // namespace

void LoadingManager::OnStart()
{
    // Hides a panel that starts out active, unless a Show has already come before OnStart.
    if (loadingPanel->IsActive() && !IsShown())
        Hide();
}

void LoadingManager::Show()
{
    // Gives each Show its own number, so a caller can tell from Showing whether a later one has
    // taken over.
    ++shows;
    showRoutine.Stop();
    showRoutine = StartRoutine(ShowAndSpin());
}

void LoadingManager::Show(std::function<void()> leave)
{
    // Show without an argument leaves an earlier way out in place; this one replaces it.
    Show();
    wayOut = std::move(leave);
    emit changed();
}

void LoadingManager::Leave()
{
    if (!wayOut)
        return;
    // Taken out before Hide, which clears wayOut. It is called last, so it may show the overlay
    // again without being hidden by this call.
    const auto leave = std::exchange(wayOut, {});
    Hide();
    leave();
}

Routine LoadingManager::ShowAndSpin()
{
    Log::Info("Show Loading");
    co_await EndOfFrame();
    // Hidden only for the capture, which is drawn off screen: a second Show does not flicker.
    loadingPanel->SetActive(false);
    blurredBackground = CaptureBlurred();
    emit changed();
    loadingPanel->SetActive(true);

    for (;;) {
        co_await NextFrame();
        Turn(loadingIcon, rotationSpeed);
    }
}

QImage LoadingManager::CaptureBlurred() const
{
    auto* window = loadingPanel->window();
    // Without an exposed window there is nothing to grab, and the overlay goes without a
    // background.
    if (!window || !window->isExposed())
        return {};
    QImage picture = window->grabWindow();
    // The lower limit of 1 prevents a division by zero. With downscale 4, 1920 x 1080 becomes 480
    // x 270, which leaves fewer pixels to blur.
    picture = picture.scaled(picture.size() / std::max(1, downscale), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                  .convertToFormat(QImage::Format_RGB32);
    // Each round blurs along x and then y, and widens the reach by one pixel of the reduced
    // picture.
    for (int round = 0; round < blurIterations; ++round)
        picture = Blurred(Blurred(picture, 1, 0), 0, 1);
    return picture;
}

void LoadingManager::Hide()
{
    showRoutine.Stop();
    Log::Info("Hide Loading");
    loadingPanel->SetActive(false);
    blurredBackground = {};
    loadingText.clear();
    wayOut = {};
    emit changed();
}

void LocalLoadingIndicator::SetLoadingText(const QString& text)
{
    // A running AnimateDots reads this at its next step, so the routine needs no restart.
    baseText = text;
    Set(textShown, !text.isEmpty());
}

void LocalLoadingIndicator::ResetRotation()
{
    if (loadingIcon)
        loadingIcon->setRotation(0);
}

void LocalLoadingIndicator::OnEnable()
{
    if (autoAnimateDots)
        dotRoutine = StartRoutine(AnimateDots());
}

void LocalLoadingIndicator::OnUpdate()
{
    Turn(loadingIcon, rotationSpeed);
}

Routine LocalLoadingIndicator::AnimateDots()
{
    // Counts 1, 2, 3 and back to 1, since 3 % 3 + 1 is 1. The loop ends when OnDisable stops the
    // routine.
    for (int dots = 1;; dots = dots % 3 + 1) {
        Set(loadingText, baseText + QString(dots, u'.'));
        co_await Seconds(dotAnimationSpeed);
    }
}

} // namespace Tillora
