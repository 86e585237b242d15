/*
 * Gives the build panel's cards their common parts and leaves the purchase to each derived class.
 * All listener methods lead to one of five updates, two of which are virtual so that a card can
 * add to them. An override of a method that has a body here should call the base version, which
 * does the shared part of the work.
 */
#pragma once

#include "app/views/EngineView.h"
#include "platform/canvas/Image.h"
#include "ui/widgets/UiButton.h"

/// Base of the build panel's cards. Each follows one structure's entity.
class IdleStructureUiView : public EngineView,
                            public IIdleStructureNextConfigListener,
                            public IIdleStructureLevelListener,
                            public IIdleStructureMaxLevelListener,
                            public IIdleStructureUpgradableListener,
                            public IIdleStructureUpgradableRemovedListener,
                            public IIdleStructureMaxedListener,
                            public IIdleStructureMaxedRemovedListener,
                            public IIdleStructureLockedListener,
                            public IIdleStructureLockedRemovedListener {
public:
    void Bind(Fields& fields) override;
    // An override runs this before it reads the linked entity, because the link is made here.
    void Link(Contexts& contexts, GameEntity entity) override;

    // The argument is unused: the update takes the configuration from the entity, so Link can call
    // it without an event.
    void OnIdleStructureNextConfig(GameEntity, const std::shared_ptr<const IdleStructureConfig>&) override {
        UpdateNextConfig();
    }
    void OnIdleStructureLevel(GameEntity, int) override { UpdateLevel(); }
    // The label and the bar show the level against its maximum, so a change of either needs the
    // same update.
    void OnIdleStructureMaxLevel(GameEntity, int) override { UpdateLevel(); }
    void OnIdleStructureUpgradable(GameEntity) override { UpdateUpgradable(); }
    // The update reads the flag again, so one method serves both its setting and its removal.
    void OnIdleStructureUpgradableRemoved(GameEntity) override { UpdateUpgradable(); }
    void OnIdleStructureMaxed(GameEntity) override { UpdateMaxed(); }
    void OnIdleStructureMaxedRemoved(GameEntity) override { UpdateMaxed(); }
    void OnIdleStructureLocked(GameEntity) override { UpdateLocked(); }
    void OnIdleStructureLockedRemoved(GameEntity) override { UpdateLocked(); }

protected:
    // Connects the buy button to OnBuy; without this call clicks would do nothing.
    void OnCreated() override;

    // Also called during the base Link, so an override cannot rely on anything a derived Link sets
    // up afterwards.
    virtual void UpdateNextConfig();
    virtual void UpdateLevel();
    // Called on every click without a check of the price, so the override has to decide whether
    // the purchase can go through.
    virtual void OnBuy() = 0;

    /// Shows the structure as its next level will look, or at most as `highestLook`. A missing picture shows nothing.
    void ShowNextLook(Image& image, int32_t highestLook = INT32_MAX) const;
    /// Fills a bar; one without a goal stays empty.
    static void ShowShare(Image& bar, int32_t progress, int32_t goal);

    Handle<Image> _icon, _levelProgress;
    Handle<UiLabel> _level;
    Handle<UiButton> _buyButton;

private:
    void UpdateUpgradable();
    void UpdateMaxed();
    void UpdateLocked();
    void FlashBackground();

    Handle<Image> _background;
    Handle<UiLabel> _experienceGain;
    // The maxed flag drives the first two lists and the locked flag the other two. An object
    // placed in both pairs would follow whichever update ran last.
    std::vector<Handle<SceneObject>> _enabledOnNotMaxed, _enabledOnMaxed, _enabledOnUnlocked, _enabledOnLocked;
};
