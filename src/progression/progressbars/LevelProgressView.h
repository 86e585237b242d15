#pragma once

#include "model/Contexts.h"
#include "platform/canvas/CanvasGroup.h"
#include "progression/progressbars/ProgressBarItemView.h"

namespace Plyfold {

/// The block of ten levels that holds the one just won, with its challenges and stacking levels. The islands at its
/// end light up when they are near. Template "LevelProgress".
class LevelProgressView final : public Script {
public:
    Handle<::CanvasGroup> CanvasGroup;
    /// One of each for a level, from the left.
    std::vector<Handle<ProgressBarItemView>> ProgressBarItemViews;
    std::vector<Handle<Image>> MilestoneImages, MilestoneIcons;
    Handle<Image> EndImageBG;

    /// Prepares the bar, unseen.
    void Setup(Contexts& contexts);
    /// Fades it in, and then fills the level just won.
    void ShowAnimation();

    void Bind(Fields& fields) override;

private:
    void SetupEndImage(int32_t completed);
    void SetupItem(int index, int32_t completed);
    void ProgressFill(bool bypass);
    void ColorMilestone(int index, bool isDone);

    Contexts* _contexts = nullptr;
    /// Owns the motion of one opening.
    Scope _opening;
};

} // namespace Plyfold
