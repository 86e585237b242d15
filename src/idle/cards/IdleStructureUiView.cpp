/*
 * Fills a card from one structure's entity and keeps it up to date. Link subscribes first and then
 * runs every update once; later the listeners run the same updates. These read the entity's
 * present state and not the event's values, so they can be repeated at any time. Clicks are passed
 * to the derived card's OnBuy.
 */
#include "idle/cards/IdleStructureUiView.h"

#include "app/core/Assets.h"
#include "idle/structures/IdleStructureId.h"
#include "model/idle/IdleStructureConfig.h"
#include "platform/scene/ScriptFields.h"
#include "platform/tween/Tweens.h"
#include "ui/text/Localization.h"

namespace {

void SetAllActive(const std::vector<Handle<SceneObject>>& objects, bool active) {
    for (const Handle<SceneObject>& object : objects)
        object->SetActive(active);
}

} // namespace

void IdleStructureUiView::Bind(Fields& fields) {
    BIND(_icon, _background, _level, _levelProgress, _experienceGain, _buyButton);
    BIND(_enabledOnNotMaxed, _enabledOnMaxed, _enabledOnUnlocked, _enabledOnLocked);
}

void IdleStructureUiView::OnCreated() {
    // The flash answers each click, whether or not OnBuy ends in a purchase.
    _buyButton->AddClickListener(this, [this] {
        FlashBackground();
        OnBuy();
    });
}

void IdleStructureUiView::Link(Contexts& contexts, GameEntity entity) {
    EngineView::Link(contexts, entity);
    Listen<IIdleStructureNextConfigListener, IIdleStructureLevelListener, IIdleStructureMaxLevelListener,
           IIdleStructureUpgradableListener, IIdleStructureUpgradableRemovedListener, IIdleStructureMaxedListener,
           IIdleStructureMaxedRemovedListener, IIdleStructureLockedListener, IIdleStructureLockedRemovedListener>(this);
    // The entity must already have its level, highest level and next configuration, as they are
    // read without a check. The virtual updates also fill the derived card's parts, before the
    // rest of its own Link runs.
    UpdateLevel();
    UpdateUpgradable();
    UpdateNextConfig();
    UpdateMaxed();
    UpdateLocked();
}

void IdleStructureUiView::UpdateNextConfig() {
    _experienceGain->Text(std::to_string(LinkedEntity().idleStructureNextConfig().Value->Experience));
}

void IdleStructureUiView::UpdateLevel() {
    const int32_t level = LinkedEntity().idleStructureLevel().Value;
    const int32_t maxLevel = LinkedEntity().idleStructureMaxLevel().Value;
    _level->Text(
        contexts().app.localization().value->IdleStructureLevel(std::to_string(level), std::to_string(maxLevel)));
    ShowShare(*_levelProgress, level, maxLevel);
}

void IdleStructureUiView::UpdateUpgradable() {
    _buyButton->gameObject().SetActive(LinkedEntity().isIdleStructureUpgradable());
}

void IdleStructureUiView::UpdateMaxed() {
    // An object in both lists would follow the second call alone, so the lists must not overlap.
    SetAllActive(_enabledOnMaxed, LinkedEntity().isIdleStructureMaxed());
    SetAllActive(_enabledOnNotMaxed, !LinkedEntity().isIdleStructureMaxed());
}

void IdleStructureUiView::UpdateLocked() {
    SetAllActive(_enabledOnLocked, LinkedEntity().isIdleStructureLocked());
    SetAllActive(_enabledOnUnlocked, !LinkedEntity().isIdleStructureLocked());
}

void IdleStructureUiView::ShowNextLook(Image& image, int32_t highestLook) const {
    const GameEntity structure = LinkedEntity();
    // Level 3 of 5 shows look 4, and level 5 stays at look 5. A `highestLook` of 2 would hold both
    // at 2.
    const int32_t look =
        std::min({structure.idleStructureLevel().Value + 1, structure.idleStructureMaxLevel().Value, highestLook});
    image.sprite(Assets::Load<Sprite>(true, IdleStructureId::Of(structure).IconName(look)));
    // Set both ways, so an image hidden for want of a picture comes back when a later look has
    // one.
    image.enabled(image.sprite() != nullptr);
}

void IdleStructureUiView::ShowShare(Image& bar, int32_t progress, int32_t goal) {
    // The casts come before the division, since 2 / 5 in integers is 0 and not 0.4. A goal of 0 or
    // less never reaches the division.
    bar.fillAmount(goal > 0 ? static_cast<float>(progress) / static_cast<float>(goal) : 0);
}

void IdleStructureUiView::FlashBackground() {
    constexpr float Seconds = 0.1f, Brightness = 0.7f;
    // Darkens for 0.1 seconds and returns in another 0.1. The end is a fixed white, not the colour
    // found at the start, so quick clicks cannot leave the card dark.
    Tweens::Sequence(this)
        .Append(Tweens::Tint(_background, {Brightness, Brightness, Brightness, 1}, Seconds))
        .Append(Tweens::Tint(_background, Color::White, Seconds));
}
