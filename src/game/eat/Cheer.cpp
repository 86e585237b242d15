/*
 * Resets and scatters an existing word, then returns the sequence that shows and fades it, so that
 * the caller can kill it or wait for its end.
 */
#include "game/eat/Cheer.h"

#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/RectTransform.h"
#include "platform/core/EngineRandom.h"
#include "platform/tween/Tweens.h"

Tween PopCheer(CanvasGroup& word, Vector2 around, float holdSeconds) {
    constexpr float AppearSeconds = 0.2f, PunchSeconds = 0.3f, LingerSeconds = 3;
    const auto scatter = [](int32_t reach) { return static_cast<float>(EngineRandom::Range(-reach, reach)); };

    RectTransform& element = RectTransform::Of(word);
    element.anchoredPosition(around + Vector2{scatter(100), scatter(50)});
    element.localRotation(Euler(0, 0, scatter(10)));
    // An earlier pop may have left the word as small as half size.
    element.localScale(Vector3(1));
    // Each Join runs beside the step appended before it, so the whole takes 0.3 + `holdSeconds` +
    // 3 seconds.
    return Tweens::Sequence(word)
        .Append(Tweens::PunchScale(element, Vector3(1), PunchSeconds))
        .Join(Tweens::Fade(word, 1, AppearSeconds))
        .Wait(holdSeconds)
        .Append(Tweens::Scale(element, 0.5f, LingerSeconds))
        .Join(Tweens::Fade(word, 0, LingerSeconds));
}
