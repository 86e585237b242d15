/*
 * Draws one level of the progress bar; setup fixes its colour, size and role, and a later fill
 * acts only if it is the level just won.
 */
#include "progression/progressbars/ProgressBarItemView.h"

#include "platform/scene/ScriptFields.h"
#include "platform/tween/Tweens.h"

REGISTER_SCRIPT(ProgressBarItemView);

void ProgressBarItemView::Setup(int index, int32_t level, int32_t completedLevels, bool isChallenge, bool isStack,
                                Color activeColor) {
    const Vector2 MilestoneSize{65, 84}, InnerSize{65, 60};
    constexpr int FirstInner = 1, LastInner = 8;

    _index = index;
    _isCurrent = level == completedLevels;
    _isChallenge = isChallenge;
    _isStack = isStack;

    // A fill left over from an earlier setup would go on raising the amount that is set to zero
    // next.
    _filling.Kill();
    ProgressFillImage->fillAmount(0);
    // A challenge on the current level has already been played, so it is coloured at once.
    ProgressImage->color(level < completedLevels || (isChallenge && _isCurrent) ? activeColor : Color::White);

    const bool isInner = index >= FirstInner && index <= LastInner;
    // A milestone's size goes before position. Otherwise indexes 1 to 8 share the inner size, and
    // the ends keep the one read at creation.
    const Vector2 size = isChallenge || isStack ? MilestoneSize : isInner ? InnerSize : _templateSize;
    RectTransform::Of(*ProgressImage).sizeDelta(size);
    RectTransform::Of(*ProgressFillImage).sizeDelta(size);
}

void ProgressBarItemView::Fill(bool bypass, const std::function<void(int)>& onMilestone, bool stackView) {
    constexpr float Seconds = 0.5f;
    if (!_isCurrent)
        return;
    if (_isChallenge || (_isStack && stackView))
        onMilestone(_index);
    if (!bypass)
        _filling = Tweens::Fill(ProgressFillImage, 1, Seconds);
}

void ProgressBarItemView::Bind(Fields& fields) {
    BIND(ProgressImage, ProgressFillImage);
}
