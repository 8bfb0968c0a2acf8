/*
 * Moves an object along a sine wave whose phase is animationTimer, placing it afresh from
 * startPosition on each update.
 */
#include "features/ar/motion/OscillatingMovement.h"

namespace Tillora {

void OscillatingMovement::Play()
{
    startPosition = GetTransform()->Position();
    animationTimer = 0;
    isPlaying = true;
}

void OscillatingMovement::ResetAndStop()
{
    Stop();
    GetTransform()->SetPosition(startPosition);
}

void OscillatingMovement::OnStart()
{
    if (playOnStart)
        Play();
}

void OscillatingMovement::OnUpdate()
{
    if (!isPlaying)
        return;
    animationTimer += Clock::DeltaTime() * speed;
    // A distance of 0.5 swings 0.25 to either side.
    const float swing = std::sin(animationTimer) * movementDistance / 2;
    GetTransform()->SetPosition(startPosition + GetTransform()->Forward() * swing);
    if (animationTimer < TWO_PI)
        return;
    // Keeping the excess avoids a jump: 6.30 goes on from about 0.02.
    if (loop)
        animationTimer -= TWO_PI;
    else
        ResetAndStop();
}

} // namespace Tillora
