#pragma once

#include "model/Contexts.h"
#include "platform/resources/Resources.h"

class AudioClip;

/// What the player hears and feels of the food.
namespace Feedback {

/// Gives the request, to which a `Pitch` may be added.
AudioEntity PlaySound(Contexts& contexts, Resource<AudioClip> clip, float volume);

/// The haptic knock of a landing or a bite.
void Knock(Contexts& contexts);

} // namespace Feedback
