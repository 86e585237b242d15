// What the showing of a grown structure and that of an opened island have in common.
#pragma once

#include "model/Contexts.h"
#include "platform/audio/AudioClip.h"

namespace IdleShowcase {

/// The time that the camera is given to arrive.
inline constexpr float ApproachSeconds = 1;

void Focus(Contexts& contexts, Vector3 position);
/// Frees the camera, if it is held.
void Release(Contexts& contexts);
/// A sound with a tap of the device.
void Strike(Contexts& contexts, const Resource<AudioClip>& sound, ImpactFeedback impact);
void ThrowConfetti(Contexts& contexts, Vector3 position);

} // namespace IdleShowcase
