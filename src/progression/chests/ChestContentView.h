#pragma once

#include "platform/canvas/RectTransform.h"
#include "progression/chests/ChestRewardViews.h"
#include "ui/widgets/UiButton.h"

/// Lies over one chest: it takes the tap or the video that opens it, and shows what was inside.
class ChestContentView final : public Script, public IPointerClickHandler {
public:
    void Setup(int32_t index);
    void AddClickListener(std::function<void()> action) { _onClick = std::move(action); }
    void RemoveAllListeners() { _onClick = nullptr; }

    /// From now on, only a video opens the chest.
    void EnableRewarded();
    void Open();
    void SetSkinReward(Resource<Sprite> icon);
    /// Shows the coins, and pays them.
    void SetCoins(int32_t coins);

    bool RespondsToInteraction() const override { return _isClickable; }
    void OnPointerClick(const PointerEvent& event) override;
    void Bind(Fields& fields) override;

private:
    void TriggerRewardedOpen();
    void RunClickAction();

    Handle<Image> Flare;
    Handle<::SkinRewardView> SkinRewardView;
    Handle<CoinRewardView> CoinReward;
    Handle<UiButton> RewardedButton;
    Handle<RectTransform> Inside;

    std::function<void()> _onClick;
    Tween _flareLoop;
    bool _isClickable = false, _isOpen = false;
    int32_t _chestIndex = 0;
};
