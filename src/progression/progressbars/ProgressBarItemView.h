#pragma once

#include "platform/canvas/Image.h"
#include "platform/tween/Tween.h"

/// One level in the level progress bar.
class ProgressBarItemView final : public Script {
public:
    Handle<Image> ProgressImage, ProgressFillImage;

    /// `level` counts from 0, so the one just won is `completedLevels`.
    void Setup(int index, int32_t level, int32_t completedLevels, bool isChallenge, bool isStack, Color activeColor);
    /// Only the level just won answers: it tells `onMilestone` its index if its milestone has been played, and, unless
    /// `bypass`, fills up.
    void Fill(bool bypass, const std::function<void(int)>& onMilestone, bool stackView);

    void Bind(Fields& fields) override;

private:
    void OnCreated() override { _templateSize = RectTransform::Of(*ProgressImage).sizeDelta(); }

    Vector2 _templateSize;
    int _index = 0;
    bool _isCurrent = false, _isChallenge = false, _isStack = false;
    Tween _filling;
};
