/*
 * Decides when the bottom bar of the fold game can be seen. Link registers the view for five
 * events, and their handlers ignore the event's data and call UpdateVisible. The rule itself
 * stands in IsVisible, which reads the current state of the game context.
 */
#include "game/level/LevelService.h"
#include "model/config/ILevelConfig.h"
#include "platform/scene/ScriptFields.h"
#include "ui/hud/BottomUiView.h"

/// The fold game's bottom bar. It carries the undo button, so it is there from a level's start until the dish is made.
class CustomBottomUiView final : public BottomUiView,
                                 public IAnyPlyfoldCompleteListener,
                                 public IAnyIdleWorldListener,
                                 public IAnyIdleWorldRemovedListener,
                                 public IAnyLevelTypeListener,
                                 public IAnyStartLevelListener {
public:
    void Link(Contexts& contexts, GameEntity entity) override {
        BottomUiView::Link(contexts, entity);
        Listen<IAnyPlyfoldCompleteListener, IAnyIdleWorldListener, IAnyIdleWorldRemovedListener, IAnyLevelTypeListener,
               IAnyStartLevelListener>(this);
    }

    void OnAnyPlyfoldComplete(GameEntity) override { UpdateVisible(); }
    void OnAnyIdleWorld(GameEntity) override { UpdateVisible(); }
    void OnAnyIdleWorldRemoved(GameEntity) override { UpdateVisible(); }
    void OnAnyLevelType(GameEntity, const std::string&) override { UpdateVisible(); }
    // CompletedLevels has no listener here. LevelService changes it before it requests a start, so
    // this event finds the new count.
    void OnAnyStartLevel(GameEntity, int) override { UpdateVisible(); }

private:
    bool IsVisible() const override {
        GameContext& game = contexts().game;
        // The base class can show the bar by itself. hasLevelType is tested apart because
        // IsPlaying answers true for a normal level while no type is set.
        return BottomUiView::IsVisible() ||
               (!game.isPlyfoldComplete() && !game.isIdleWorld() && game.hasLevelType() &&
                LevelService::IsPlaying(LevelType::Normal) &&
                LevelService::CompletedLevels() >= contexts().config.level().MinLevelForBottomUi());
    }
};

REGISTER_SCRIPT(CustomBottomUiView);
