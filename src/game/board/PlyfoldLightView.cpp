#include "app/views/EngineView.h"
#include "model/level/LevelType.h"
#include "platform/scene/ScriptFields.h"

/// The sun. A board lies across the world's z axis and a tower stands along its y, so it turns for stacking levels.
class PlyfoldLightView final : public EngineView, public IAnyLevelTypeListener {
public:
    void Bind(Fields& fields) override { BIND(StackRotation); }

    void Link(Contexts& contexts, GameEntity entity) override {
        EngineView::Link(contexts, entity);
        _originalRotation = transform().localRotation();
        Listen<IAnyLevelTypeListener>(this);
        if (contexts.game.hasLevelType())
            OnAnyLevelType(entity, contexts.game.levelType().Value);
    }

    void OnAnyLevelType(GameEntity, const std::string& value) override {
        transform().localRotation(value == LevelType::Stack ? StackRotation : _originalRotation);
    }

    Quaternion StackRotation;

private:
    Quaternion _originalRotation;
};
REGISTER_SCRIPT(PlyfoldLightView);
