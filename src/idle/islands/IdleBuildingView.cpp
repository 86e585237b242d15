/*
 * Dresses each new look of a building, lets it breathe and hints at an empty plot. A level change
 * runs through the base class, which asks GetLevelTemplate for the look, hands it to OnSpawn for
 * colour, material and sign, and, when the change is animated, lets AppendSpawnAnimation add
 * confetti and the pop-up. Breathing waits for that sequence, because both write the scale of
 * Visuals. The hint takes its own path: level and sale flags lead to UpdateHintVisible, which acts
 * only when the answer changes.
 */
#include "idle/islands/IdleBuildingView.h"

#include "app/core/Assets.h"
#include "app/util/IListExtensions.h"
#include "idle/islands/IdleBuildingAssetView.h"
#include "idle/world/IdleShowcase.h"
#include "model/config/IIdleConfig.h"
#include "platform/core/EngineRandom.h"
#include "platform/scene/ScriptFields.h"
#include "platform/tween/Tweens.h"

REGISTER_SCRIPT(IdleBuildingView);

bool IdleBuildingView::IsForSale(GameEntity building) {
    return building.isIdleStructureAffordable() && building.isIdleStructureUpgradable() &&
           building.isIdleStructureUnlockable();
}

void IdleBuildingView::Bind(Fields& fields) {
    BIND(_hintView);
}

void IdleBuildingView::Link(Contexts& contexts, GameEntity entity) {
    // Has to come before the base class links, since that may report a level at once and start the
    // fade-in.
    _hintView->alpha(0);
    IdleStructureView::Link(contexts, entity);
    Listen<IIdleStructureAffordableListener, IIdleStructureAffordableRemovedListener, IIdleStructureUpgradableListener,
           IIdleStructureUpgradableRemovedListener, IIdleStructureUnlockableListener>(this);
}

void IdleBuildingView::OnIdleStructureLevel(GameEntity entity, int value) {
    // Breathe writes to whatever look Visuals holds, so it has to stop before the base class puts
    // a new one there.
    _idleAnimation.Kill();
    IdleStructureView::OnIdleStructureLevel(entity, value);
    UpdateHintVisible();
    if (spawnAnimation().active())
        spawnAnimation().OnComplete([this] { PlayIdleAnimation(); });
    else
        PlayIdleAnimation();
}

Resource<Template> IdleBuildingView::GetLevelTemplate(int32_t level) const {
    // Beyond the last look they begin again, leaving out the empty plot.
    const int32_t looks = std::max(contexts().config.idle().MaxBuildingVisuals(), 1);
    // With 5 looks, level 5 takes Building_5 and level 6 takes (6 - 1) % 5 + 1, so Building_1;
    // level 0 takes Building_0.
    return Assets::Load<Template>(true, fmt::format("Buildings/Building_{}", level > 0 ? (level - 1) % looks + 1 : 0));
}

void IdleBuildingView::OnSpawn(SceneObject& visuals) {
    constexpr int32_t ColorsPerIsland = 4;
    const Handle<IdleBuildingAssetView> asset = visuals.Get<IdleBuildingAssetView>();
    if (!asset)
        return;

    const IIdleConfig& config = contexts().config.idle();
    const auto& building = LinkedEntity().idleBuilding();
    MaterialPropertyBlock block;
    // Area 2 of island 1 asks for colour 2 + 1 * 4 = 6, and the index wraps when the list is
    // shorter.
    block.SetColor("_Color", IListExtensions::GetAtIndexWrapped(
                                 config.BuildingColors(), building.AreaIndex + building.IslandIndex * ColorsPerIsland));
    // Level 1 takes the first material; level 0 asks for index -1, which the clamping has to
    // catch.
    asset->RendererToColor->material(
        IListExtensions::GetAtIndexClamped(config.BuildingMaterials(), LinkedEntity().idleStructureLevel().Value - 1));
    asset->RendererToColor->SetPropertyBlock(block);

    if (const auto sign = Assets::Load<Template>(true, fmt::format("Signs/Sign_{}", building.AreaIndex + 1)))
        sign->Instantiate(&*asset->SignParent);
}

void IdleBuildingView::AppendSpawnAnimation(TweenSequence sequence, Handle<SceneObject> visuals) {
    sequence
        .Call([this, visuals] {
            IdleShowcase::ThrowConfetti(contexts(), transform().position());
            visuals->transform().localScale(Vector3(0));
        })
        .Append(PopUp([visuals](Vector3 scale) { visuals->transform().localScale(scale); }));
}

void IdleBuildingView::PlayIdleAnimation() {
    if (!Visuals)
        return;
    const IIdleConfig& config = contexts().config.idle();
    _idleAnimation = Tweens::Progress(this, config.BuildingAnimationDuration(), [this](float t) { Breathe(t); })
                         .Eased(Ease::Linear)
                         .Delayed(config.IdleBuildingSpawnScaleDuration())
                         .Yoyo()
                         .Ambient();
    // A random starting point keeps buildings from breathing in step.
    _idleAnimation.Seek(EngineRandom::Value());
}

void IdleBuildingView::Breathe(float t) {
    const IIdleConfig& config = contexts().config.idle();
    const float height = Lerp(config.BuildingAnimationYStartScale(), config.BuildingAnimationYEndScale(),
                              config.BuildingAnimationYScaleCurve().Evaluate(t));
    const float width = Lerp(config.BuildingAnimationXZStartScale(), config.BuildingAnimationXZEndScale(),
                             config.BuildingAnimationXZScaleCurve().Evaluate(t));
    Visuals->transform().localScale({width, height, width});
}

void IdleBuildingView::UpdateHintVisible() {
    constexpr float FadeSeconds = 0.2f, PulseScale = 0.7f, PulseSeconds = 1;
    const bool visible = LinkedEntity().idleStructureLevel().Value == 0 && IsForSale(LinkedEntity());
    // Several listeners end here, and the answer may be the same as before; going on would restart
    // the fade and the pulse.
    if (std::exchange(_hintVisible, visible) == visible)
        return;

    Tweens::Fade(_hintView, visible ? 1 : 0, FadeSeconds);
    _hintTween.Kill();
    if (visible) {
        // The last pulse may have stopped anywhere between 1 and 0.7, so the next one starts from
        // full size.
        _hintView->transform().localScale(Vector3(1));
        _hintTween =
            Tweens::Scale(_hintView->transform(), PulseScale, PulseSeconds).Eased(Ease::InOutQuad).Yoyo().Ambient();
    }
}
