/*
 * Leads the player through the first fold levels and then clears the lesson away. TutorialSystem
 * turns changes of the board into a swipe hint on the game context, and a hint there makes
 * TutorialAddSystem create the view that shows it. Once the level reaches the configured count,
 * TutorialCompleteSystem sets TutorialComplete. That flag stops TutorialSystem and opens the
 * filter of TutorialRemoveSystem, which takes the hints and the view away.
 */
#include "game/tutorial/TutorialFeature.h"

#include "app/canvas/ViewGameContextExtension.h"
#include "app/tracking/TrackingService.h"
#include "app/userdata/UserDataSystem.h"
#include "game/fold/Board.h"
#include "model/System.h"
#include "model/config/IPlyfoldConfig.h"

namespace Plyfold {

namespace {

class TutorialCompleteSystem final : public GameReactiveSystem {
public:
    explicit TutorialCompleteSystem(Contexts& contexts) : ReactiveSystem(contexts, GameMatcher::CurrentLevel) {}

private:
    void Execute(const GameEntities&) override {
        const int level = _game.currentLevel().Value;
        // With 3 tutorial levels, ordinals 0 to 2 return here and 3 completes the tutorial. The
        // flag test keeps the report from being sent again at later levels; where
        // StartStackingLevelSystem has set the flag first, nothing is reported.
        if (_game.isTutorialComplete() || level < _config.plyfold().TutorialLevels())
            return;
        _game.isTutorialComplete(true);
        TrackingService::Instance().TrackTutorialComplete(level);
    }
};

struct TutorialUserDataSystem final : UserDataSystem<GameEntity, TutorialCompleteComponent> {
    explicit TutorialUserDataSystem(Contexts& contexts)
        : UserDataSystem(contexts, {.Key = "Tutorial.Complete", .LegacyKey = "TutorialComplete"}) {}
};

class TutorialRemoveSystem final : public GameReactiveSystem {
public:
    explicit TutorialRemoveSystem(Contexts& contexts)
        : ReactiveSystem(contexts, {GameMatcher::LevelComplete, GameMatcher::LevelFailed, GameMatcher::CurrentLevel,
                                    GameMatcher::TutorialComplete}) {}

private:
    // Until the tutorial is complete the triggers pass without effect, so a finished or failed
    // tutorial level keeps its hints.
    bool Filter(GameEntity) override { return _game.isTutorialComplete(); }

    void Execute(const GameEntities&) override {
        // Each hint is tested before its removal, because there may be none of that kind when a
        // trigger arrives.
        if (_game.hasTutorialSwipe())
            _game.RemoveTutorialSwipe();
        if (_game.hasTutorialTap())
            _game.RemoveTutorialTap();
        if (_game.hasTutorialPath())
            _game.RemoveTutorialPath();
        if (_game.isTutorial())
            _game.tutorialEntity().isDestroyed(true);
    }
};

/// Brings the hand when there is something for it to show.
class TutorialAddSystem final : public GameReactiveSystem {
public:
    explicit TutorialAddSystem(Contexts& contexts)
        : ReactiveSystem(contexts, {GameMatcher::TutorialTap, GameMatcher::TutorialSwipe, GameMatcher::TutorialPath}) {}

private:
    void Execute(const GameEntities&) override {
        // The new entity is flagged as the tutorial, so later hints find it and share the one
        // view.
        if (!_game.isTutorial())
            ViewGameContextExtension::CreateGameCanvasView(_game, "TutorialView").isTutorial(true);
    }
};

/// Chooses the hint after every change of the board.
class TutorialSystem final : public GameReactiveSystem {
public:
    explicit TutorialSystem(Contexts& contexts)
        : ReactiveSystem(contexts, {GameMatcher::PlyfoldComplete, GameMatcher::IngredientStack}) {}

private:
    /// Between the taller of the two stacks and the fingertip.
    static constexpr float Clearance = 0.1f;

    bool Filter(GameEntity) override { return !_game.isTutorialComplete(); }

    void Execute(const GameEntities&) override {
        const std::vector<FoldRules::PlacedStack> stacks = _board.Stacks();
        // The hint holds indices into `stacks`, so both must come from the same reading of the
        // board. Without a possible hint the old swipe is withdrawn, as it would point at a move
        // that is gone.
        if (const std::optional<FoldRules::Move> hint = FoldRules::ChooseHint(stacks))
            Show(stacks[hint->origin], stacks[hint->target]);
        else if (_game.hasTutorialSwipe())
            _game.RemoveTutorialSwipe();
    }

    void Show(const FoldRules::PlacedStack& origin, const FoldRules::PlacedStack& target) {
        // Stacks grow towards negative z. For stacks of 3 and 2 with layers of 0.2, z is -0.6 -
        // 0.1 = -0.7; both ends of the swipe use it, so the finger clears the taller stack all the
        // way.
        const float z =
            -static_cast<float>(std::max(origin.ids.size(), target.ids.size())) * LayerThickness - Clearance;
        _game.ReplaceTutorialSwipe({origin.cell, z}, {target.cell, z});
    }

    Board _board{_game};
};

} // namespace

TutorialFeature::TutorialFeature(Contexts& contexts) {
    AddAll<TutorialCompleteSystem, TutorialUserDataSystem, TutorialRemoveSystem, TutorialAddSystem, TutorialSystem>(
        contexts);
}

} // namespace Plyfold
