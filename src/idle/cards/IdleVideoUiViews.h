// The last card of an area: the next thing that a video buys there, or the bonus that they have all earned.
#pragma once

#include "idle/cards/IdleStructureUiView.h"

/// Base of the cards whose button shows a video.
class IdleVideoUiView : public IdleStructureUiView,
                        public IIdleStructureUnlockableListener,
                        public IIdleStructureUnlockableRemovedListener {
public:
    /// Shows how many of the levels of all the area's decorations and upgrades have been reached.
    virtual void SetDecorationProgress(int32_t progress, int32_t goal) = 0;

    void Bind(Fields& fields) override;
    void Link(Contexts& contexts, GameEntity entity) override;
    void OnIdleStructureUnlockable(GameEntity) override { UpdateAffordable(); }
    void OnIdleStructureUnlockableRemoved(GameEntity) override { UpdateAffordable(); }

protected:
    static void ShowProgress(UiLabel& label, Image& bar, int32_t progress, int32_t goal);

private:
    void UpdateAffordable();

    Handle<SceneObject> _lock;
};

/// A decoration's card. Its one bar is the area's.
class IdleDecorationUiView final : public IdleVideoUiView {
public:
    void SetDecorationProgress(int32_t progress, int32_t goal) override;

private:
    void UpdateLevel() override { ShowNextLook(*_icon); }
    void OnBuy() override;
};

/// An island upgrade's card, with a bar for its own level and one for the area.
class IdleIslandUpgradeUiView final : public IdleVideoUiView {
public:
    void SetDecorationProgress(int32_t progress, int32_t goal) override;
    void Bind(Fields& fields) override;

private:
    void UpdateLevel() override;
    void OnBuy() override;

    Handle<UiLabel> _levelCostProgress;
    Handle<Image> _levelCostProgressImage;
};

/// Takes their place when the area has no level of either left to reach.
class IdleHollowUiView final : public EngineView {
public:
    Handle<UiLabel> Label;

    /// `bonus` is the number of those levels.
    void SetBonusAmount(int32_t bonus);
    void Bind(Fields& fields) override;
};
