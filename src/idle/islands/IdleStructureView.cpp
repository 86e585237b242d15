/*
 * Swaps a structure's look when its level changes. The first level reported just instantiates the
 * look; later ones keep the new look hidden while PlayLevelUp brings the camera, swaps old for
 * new, runs the subclass's own steps and restores the area selection. Ending the sequence early
 * still swaps the looks and releases the camera, so a further level can follow while one is
 * playing.
 */
#include "idle/islands/IdleStructureView.h"

#include "idle/world/IdleShowcase.h"
#include "model/config/IIdleConfig.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Template.h"
#include "platform/tween/Tweens.h"

void IdleStructureView::Link(Contexts& contexts, GameEntity entity) {
    EngineView::Link(contexts, entity);
    entity.ReplacePosition3(transform().position());
    Listen<IIdleStructureLevelListener>(this);
    if (entity.hasIdleStructureLevel())
        OnIdleStructureLevel(entity, entity.idleStructureLevel().Value);
}

float IdleStructureView::MeasureTop() const {
    if (!Visuals)
        return 0;
    // Measured at scale 1 and then put back, because the look may be half-way through an animation
    // of its scale.
    const Vector3 scale = Visuals->transform().localScale();
    Visuals->transform().localScale(Vector3(1));
    float top = 0;
    for (const Handle<MeshRenderer>& renderer : Visuals->GetAllInChildren<MeshRenderer>(Search::All))
        top = std::max(top, renderer->bounds().max.y);
    Visuals->transform().localScale(scale);
    return top;
}

void IdleStructureView::OnIdleStructureLevel(GameEntity, int value) {
    // The kill runs swapLooks for the pending pair, so the older look is destroyed before Visuals
    // moves on.
    _spawnAnimation.Kill();
    // Even a level without a look uses up the one time that goes unanimated.
    const bool animate = std::exchange(_playAnimation, true);
    const Resource<Template> look = GetLevelTemplate(value);
    if (!look)
        return;

    const Handle<SceneObject> previous = std::exchange(Visuals, Handle<SceneObject>(look->Instantiate(&transform())));
    OnSpawn(*Visuals);
    if (animate)
        PlayLevelUp(previous);
}

void IdleStructureView::PlayLevelUp(Handle<SceneObject> previous) {
    GameContext& game = contexts().game;
    std::optional<IdleAreaSelectedComponent> selection;
    if (game.hasIdleAreaSelected()) {
        selection = game.idleAreaSelected();
        game.RemoveIdleAreaSelected();
    }

    Visuals->SetActive(false);
    // Runs at the strike and again from OnKill, when the old look may be gone already; hence the
    // tests on both handles.
    const auto swapLooks = [previous, next = Visuals] {
        if (previous)
            previous->Destroy();
        if (next)
            next->SetActive(true);
    };

    _spawnAnimation =
        Tweens::Sequence(this)
            .Call([this] { IdleShowcase::Focus(contexts(), transform().position()); })
            .Wait(IdleShowcase::ApproachSeconds)
            .Call([this, swapLooks] {
                swapLooks();
                IdleShowcase::Strike(contexts(), contexts().config.idle().SfxBuildStructure(), ImpactFeedback::Medium);
            });
    AppendSpawnAnimation(_spawnAnimation, Visuals);
    _spawnAnimation
        .Call([&game, selection] {
            if (selection)
                game.ReplaceIdleAreaSelected(selection->IslandIndex, selection->AreaIndex);
        })
        .OnKill([this, swapLooks] {
            swapLooks();
            IdleShowcase::Release(contexts());
        });
}

Tween IdleStructureView::PopUp(std::function<void(Vector3)> write) {
    const IIdleConfig& config = contexts().config.idle();
    return Tweens::Progress(
        this, config.IdleBuildingSpawnScaleDuration(),
        [write, curve = config.IdleBuildingSpawnScaleCurve()](float t) { write(Vector3(curve.Evaluate(t))); });
}
