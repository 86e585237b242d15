#pragma once

#include "platform/math/Vector.h"
#include "platform/tween/Tween.h"

class CanvasGroup;

/// Pops a word up askew, somewhere near the anchored position `around`. It stays for `holdSeconds`, then dwindles.
Tween PopCheer(CanvasGroup& word, Vector2 around, float holdSeconds = 0);
