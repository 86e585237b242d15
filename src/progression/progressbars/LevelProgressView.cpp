/*
 * Draws the block of ten levels around the one just won and animates that win. Setup lays out each
 * item from the completed count and leaves the bar transparent; the animation colours a milestone
 * that has been played, fades the bar in, and then lets the current item fill. Delayed and running
 * effects belong to one scope, which the next setup resets, so nothing from an earlier opening
 * carries over. Setup has to run before the animation.
 */
#include "progression/progressbars/LevelProgressView.h"

#include "app/util/IntExtensions.h"
#include "game/level/LevelService.h"
#include "model/config/IIdleConfig.h"
#include "model/config/IPlyfoldConfig.h"
#include "model/config/IThemeConfig.h"
#include "platform/scene/ScriptFields.h"
#include "platform/tween/Tweens.h"

REGISTER_SCRIPT(Plyfold::LevelProgressView);

namespace Plyfold {

namespace {
constexpr int32_t LevelsPerBlock = 10;
}

void LevelProgressView::Setup(Contexts& contexts) {
    _contexts = &contexts;
    _opening.Reset();
    CanvasGroup->alpha(0);
    SetupEndImage(LevelService::CompletedLevels());
    for (int index = 0; index < std::ssize(ProgressBarItemViews); ++index)
        SetupItem(index, LevelService::CompletedLevels());
}

void LevelProgressView::ShowAnimation() {
    constexpr float FadeSeconds = 0.3f;
    // The first pass only colours the milestone, while the bar is still unseen. The second, after
    // the fade, repeats that and fills the item.
    ProgressFill(/*bypass=*/true);
    Tweens::Fade(CanvasGroup, 1, FadeSeconds).OwnedBy(_opening).OnComplete([this] { ProgressFill(/*bypass=*/false); });
}

void LevelProgressView::Bind(Fields& fields) {
    BIND(CanvasGroup, ProgressBarItemViews, MilestoneImages, MilestoneIcons, EndImageBG);
}

void LevelProgressView::SetupEndImage(int32_t completed) {
    constexpr int32_t LitLevelsPerBlock = 2;
    constexpr float Delay = 1, Seconds = 1;

    EndImageBG->color(Color::White);
    const int32_t opensAt = _contexts->config.idle().MinLevelForIdleWorld();
    // Until the idle world opens, only the win that reaches its level lights the image. From then
    // on the last two wins of each block do: with 18 or 19 completed the remainder is 8 or 9, with
    // 17 it is 7 and the image stays white.
    if (completed < opensAt ? completed + 1 == opensAt
                            : completed % LevelsPerBlock >= LevelsPerBlock - LitLevelsPerBlock)
        Tweens::After(_opening, Delay, [this] {
            Tweens::Tint(EndImageBG, _contexts->config.plyfold().MilestoneUnlockColor(), Seconds).OwnedBy(_opening);
        }).InRealTime();
}

void LevelProgressView::SetupItem(int index, int32_t completed) {
    const IPlyfoldConfig& config = _contexts->config.plyfold();
    // Rounds down to the start of the block and adds the position. With 23 completed the block
    // starts at 20, and index 3 is the level just won.
    const int32_t level = SaturatingAdd(completed - completed % LevelsPerBlock, index);
    // A challenge is marked on the level after it, and a stacking level on the one before.
    const bool challenge =
        IntExtensions::IsInIntervalSequence(level, config.ChallengeStart(), config.ChallengeInterval());
    const bool stacking = LevelService::IsInStackInterval(SaturatingAdd(level, 1));

    ProgressBarItemViews[index]->Setup(index, level, completed, challenge, stacking, config.LevelProgressColor());
    // Only earlier levels count as done here. The level just won has its milestone coloured in
    // `ProgressFill`.
    ColorMilestone(index, level < completed);
    // If a level is marked as both, the challenge icon wins. A level that is neither has its icon
    // and image switched off below.
    MilestoneIcons.at(index)->sprite(challenge ? config.ChallengeIcon() : config.StackIcon());
    MilestoneIcons.at(index)->enabled(challenge || stacking);
    MilestoneImages.at(index)->enabled(challenge || stacking);
}

void LevelProgressView::ProgressFill(bool bypass) {
    const auto challengeFill = [this](int index) { ColorMilestone(index, /*isDone=*/true); };
    // Every item is asked, but only the one for the level just won acts.
    for (const Handle<ProgressBarItemView>& item : ProgressBarItemViews)
        item->Fill(bypass, challengeFill, LevelService::IsPlaying(LevelType::Stack));
}

void LevelProgressView::ColorMilestone(int index, bool isDone) {
    ConfigContext& config = _contexts->config;
    // Image and icon swap roles when done: the image takes the progress colour and the icon turns
    // white. `at` throws if there are fewer images or icons than items.
    MilestoneImages.at(index)->color(isDone ? config.plyfold().LevelProgressColor() : Color::White);
    MilestoneIcons.at(index)->color(isDone ? Color::White : config.theme().SplashScreenLogoColor());
}

} // namespace Plyfold
