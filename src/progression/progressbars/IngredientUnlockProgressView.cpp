/*
 * Shows how far the player has come between two ingredient milestones. Setup hides the group and
 * picks the ingredient; the animation later works out the span around the level just won, fades
 * the group in and moves the bar on by that one level. Setup must come first, because the other
 * steps read the contexts that it stores. Whether the visuals are active also serves as memory:
 * once they are put away, enabling the view again does not bring them back.
 */
#include "progression/progressbars/IngredientUnlockProgressView.h"

#include "game/level/LevelService.h"
#include "game/skin/IngredientService.h"
#include "model/config/IPlyfoldConfig.h"
#include "platform/core/Numbers.h"
#include "platform/scene/ScriptFields.h"
#include "platform/tween/Tweens.h"
#include "ui/text/Localization.h"

REGISTER_SCRIPT(Plyfold::IngredientUnlockProgressView);

namespace Plyfold {

namespace {

/// The last milestone at or before a level, and the first after it. Levels count from 1.
struct MilestoneSpan {
    int64_t previous, next;

    // `next` must be greater than `previous`, or this divides by zero. `MilestonesAround` sees to
    // that.
    float FractionAt(int64_t level) const {
        return Clamp01(static_cast<float>(level - previous) / static_cast<float>(next - previous));
    }
};

// The configured levels must ascend, as the search stops at the first one above `level`. Past the
// last of them, milestones repeat at the interval: with levels 5 and 12 and an interval of 10,
// level 30 lies between 22 and 32.
MilestoneSpan MilestonesAround(int64_t level, const IPlyfoldConfig& config) {
    int64_t previous = 0;
    for (const int32_t milestone : config.IngredientUnlockLevels()) {
        if (milestone > level)
            return {previous, milestone};
        previous = milestone;
    }
    // At least 1, so that the division below cannot be by zero and the span is never empty.
    const int64_t interval = std::max(config.IngredientUnlockLevelInterval(), 1);
    previous += (level - previous) / interval * interval;
    return {previous, previous + interval};
}

} // namespace

void IngredientUnlockProgressView::Setup(Contexts& contexts) {
    _contexts = &contexts;
    // A fade still running from an earlier showing would make the group visible again.
    _showing.Kill();
    CanvasGroup->alpha(0);
    ShowNextIngredient();
}

void IngredientUnlockProgressView::OnEnabled() {
    // The player may be back from buying the one that it showed. One that has stayed away stays away, since the
    // popup's buttons have taken its place.
    if (_contexts && _visuals->activeSelf())
        ShowNextIngredient();
}

void IngredientUnlockProgressView::ShowNextIngredient() {
    const int32_t next = IngredientService::GetNextIngredientId();
    // A negative id means that there is no next ingredient.
    _visuals->SetActive(next >= 0);
    if (next >= 0)
        _uiRender->SetIngredient(*IngredientService::GetIngredientWithId(next));
}

void IngredientUnlockProgressView::ShowAnimation() {
    constexpr float FadeSeconds = 0.3f, FillSeconds = 0.5f;
    // The win is not counted yet, hence the one more. Widening comes before the addition, so it
    // cannot overflow.
    const int64_t won = int64_t{LevelService::CompletedLevels()} + 1;
    const MilestoneSpan span = MilestonesAround(won, _contexts->config.plyfold());
    if (span.previous == won)
        return _visuals->SetActive(false);

    // The bar stands at the level before the win while it fades in. With milestones 5 and 12 and
    // level 8 won, it shows 29% and then fills to 43%.
    ShowProgress(span.FractionAt(won - 1));
    _showing = Tweens::Sequence(this)
                   .Append(Tweens::Fade(CanvasGroup, 1, FadeSeconds))
                   .Append(Tweens::Value(this, span.FractionAt(won - 1), span.FractionAt(won), FillSeconds,
                                         [this](float fraction) { ShowProgress(fraction); }));
}

void IngredientUnlockProgressView::Bind(Fields& fields) {
    BIND(CanvasGroup, _visuals, _uiRender, _progressBar, _progressText);
}

void IngredientUnlockProgressView::ShowProgress(float fraction) {
    _progressBar->fillAmount(fraction);
    _progressText->Text(
        _contexts->app.localization().value->SkinProgressProgressLabel(std::to_string(std::lround(fraction * 100))));
}

} // namespace Plyfold
