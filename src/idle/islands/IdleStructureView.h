#pragma once

#include "app/views/EngineView.h"
#include "platform/tween/TweenSequence.h"

class Template;

/// A structure in the world, in the look of its level. When the level rises, the build panel closes, the camera comes
/// to watch the new look pop up, and the panel opens again.
class IdleStructureView : public EngineView, public IIdleStructureLevelListener {
public:
    void Link(Contexts& contexts, GameEntity entity) override;

    /// The highest point of its level's look in the world, at full size, even before that is shown; 0 without one.
    float MeasureTop() const;

protected:
    void OnIdleStructureLevel(GameEntity entity, int value) override;

    /// Null leaves the look as it is.
    virtual Resource<Template> GetLevelTemplate(int32_t level) const = 0;
    virtual void OnSpawn(SceneObject&) {}
    virtual void AppendSpawnAnimation(TweenSequence sequence, Handle<SceneObject> visuals) = 0;

    /// Hands `write` the scale of something that pops up.
    Tween PopUp(std::function<void(Vector3)> write);
    /// The running level-up, if any.
    Tween spawnAnimation() const { return _spawnAnimation; }

    Handle<SceneObject> Visuals;

private:
    void OnDestroying() override { Unlink(); }
    void PlayLevelUp(Handle<SceneObject> previous);

    /// False until the first level has been shown.
    bool _playAnimation = false;
    TweenSequence _spawnAnimation;
};
