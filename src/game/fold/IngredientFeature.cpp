/*
 * Takes a swipe through three systems in turn: one folds, one judges a single remaining stack, and
 * one looks for dead ends. They share no fields and pass results on through entity components and
 * game flags. Each keeps its own Board, but all of these read the same game context, so a fold
 * made by the first is seen by the others.
 */
#include "game/fold/IngredientFeature.h"

#include "game/fold/Board.h"
#include "game/level/LevelService.h"
#include "game/undo/Rewind.h"
#include "model/System.h"
#include "model/config/IPlyfoldConfig.h"
#include "model/fold/FoldDirectionExtensions.h"

namespace Plyfold {

namespace {

/// Carries out swipes. The board changes at once, and the views follow.
class FoldIngredientStackSystem final : public GameReactiveSystem {
public:
    explicit FoldIngredientStackSystem(Contexts& contexts) : ReactiveSystem(contexts, GameMatcher::IngredientSwipe) {}

private:
    void Execute(const GameEntities& swipes) override {
        // Locked swipes are still destroyed below, so they are dropped rather than carried out
        // once the lock ends.
        const bool isLocked = _game.isLevelFailed() || Rewind::IsRunning(_game);
        for (GameEntity swipe : swipes) {
            const auto [direction, stackId] = swipe.ingredientSwipe();
            const GameEntity origin = _game.GetEntityWithIngredientStackId(stackId);
            // The id may belong to no stack any more, for instance when an earlier swipe of the
            // same batch folded it away.
            if (!isLocked && origin && origin.hasIngredientPosition())
                Swipe(origin, direction);
            swipe.isDestroyed(true);
        }
    }

    void Swipe(GameEntity origin, FoldDirection direction) {
        const Vector2Int cell = origin.ingredientPosition().Value + FoldDirectionExtensions::GetVector2Int(direction);
        // Without a neighbour the board stays as it is, and only the failed attempt is recorded on
        // the origin.
        if (const GameEntity target = _board.StackAt(cell))
            Fold(origin, target, direction);
        else
            origin.ReplaceInvalidFold(direction);
    }

    void Fold(GameEntity origin, GameEntity target, FoldDirection direction) {
        // A reference into the origin's component, which must stay unchanged until the sizes have
        // been read below.
        const FoldRules::Stack& folded = origin.ingredientStack().Value;
        FoldRules::Stack merged = FoldRules::Merge(target.ingredientStack().Value, folded);
        const bool isTutorial = _game.currentLevel().Value < _config.plyfold().TutorialLevels();
        // Both counts describe the board before the fold, as the rules expect.
        const bool isValid = FoldRules::IsFoldAllowed(merged, _board.count(), _board.CountBreads(), isTutorial);
        // Written for refused folds too, with the verdict in the last argument. It must come
        // before the ids are removed, since it reads both. Folding 2 pieces onto 3 records the
        // sizes 2 and 5.
        origin.ReplaceFold(direction, static_cast<int>(folded.size()), static_cast<int>(merged.size()),
                           origin.ingredientStackId().Value, target.ingredientStackId().Value, isValid);
        if (!isValid)
            return;

        target.ReplaceIngredientStack(std::move(merged));
        target.ReplaceDirection(direction);
        // Losing these two takes the origin off the board, so the count falls by one and its id
        // finds nothing. It keeps its ingredient stack component.
        origin.RemoveIngredientPosition();
        origin.RemoveIngredientStackId();
    }

    Board _board{_game};
};

/// Judges the last stack.
class CompletionSystem final : public GameReactiveSystem {
public:
    explicit CompletionSystem(Contexts& contexts) : ReactiveSystem(contexts, GameMatcher::IngredientStack.Removed()) {}

private:
    // Also guarantees that front() below has a stack to read.
    bool Filter(GameEntity) override { return _board.count() == 1; }

    void Execute(const GameEntities&) override {
        _game.isPlyfoldComplete(FoldRules::IsFinishedDish(_board.Stacks().front().ids));
    }

    Board _board{_game};
};

/// Tells when the dish can no longer be finished.
class FailCheckSystem final : public GameReactiveSystem {
public:
    explicit FailCheckSystem(Contexts& contexts) : ReactiveSystem(contexts, GameMatcher::IngredientStack) {}

private:
    // A finished dish has no moves left either, so without the flag it would be reported as a dead
    // end.
    bool Filter(GameEntity) override { return _board.count() > 0 && !_game.isPlyfoldComplete(); }

    void Execute(const GameEntities&) override {
        const std::vector<FoldRules::PlacedStack> stacks = _board.Stacks();
        // A single unfinished stack sets both flags: it has no moves, and HasMultipleGroups is
        // true for a lone stack.
        _game.isNoMoreMoves(FoldRules::Moves(stacks).empty());
        _game.isWrongMove(FoldRules::HasMultipleGroups(stacks));
        // Only challenge levels fail outright here. The failed flag then locks further swipes in
        // the fold system.
        if (_game.isNoMoreMoves() && LevelService::IsPlaying(LevelType::Challenge))
            _game.isLevelFailed(true);
    }

    Board _board{_game};
};

} // namespace

IngredientFeature::IngredientFeature(Contexts& contexts) {
    // The order matters: the fail check reads the completion flag that the system before it sets.
    AddAll<FoldIngredientStackSystem, CompletionSystem, FailCheckSystem>(contexts);
}

} // namespace Plyfold
