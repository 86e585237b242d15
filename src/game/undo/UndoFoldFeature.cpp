/*
 * Keeps the undo stack and carries out undo requests. One system starts the stack empty and pushes
 * a step for each valid fold; the other takes the latest steps off and splits the folded pieces
 * from their target again. Both change a copy and store it with ReplaceUndoStack, which is how
 * listeners learn of it.
 */
#include "game/undo/UndoFoldFeature.h"

#include "game/fold/Board.h"
#include "model/System.h"
#include "model/fold/FoldDirectionExtensions.h"
#include "platform/core/Error.h"

namespace {

class UndoFoldSystem final : public GameReactiveSystem {
public:
    explicit UndoFoldSystem(Contexts& contexts) : ReactiveSystem(contexts, GameMatcher::UndoFold) {}

private:
    void Execute(const GameEntities& requests) override {
        if (_game.isPlyfoldComplete())
            return;
        std::vector<GameStep> steps = _game.undoStack().Value;
        // The smaller count holds: three requests with two recorded steps take back two, so back()
        // never meets an empty list.
        for (size_t due = std::min(requests.size(), steps.size()); due > 0; --due) {
            TakeBack(steps.back());
            steps.pop_back();
            // Stored after each step, so that the stack matches the board before the next one is
            // taken back.
            _game.ReplaceUndoStack(steps);
        }
    }

    void TakeBack(const GameStep& step) {
        const GameEntity target = _game.GetEntityWithIngredientStackId(step.TargetStackId);
        // With its target gone a step moves nothing, but the caller still drops it.
        if (!target)
            return;

        Plyfold::FoldRules::Stack remaining = target.ingredientStack().Value;
        const size_t height = remaining.size();
        // The target has to keep at least one piece of its own. With 5 pieces, 2 of them folded
        // in, the first 3 remain.
        Require(height > step.IngredientStack.size(), "The stack {} lacks the pieces to undo.", step.TargetStackId);
        remaining.resize(height - step.IngredientStack.size());
        target.ReplaceIngredientStack(std::move(remaining));

        const Vector2Int home =
            target.ingredientPosition().Value - FoldDirectionExtensions::GetVector2Int(step.Direction);
        // The stack returns under its old id, because earlier steps find their targets by id.
        // `height` is the target's height before the split.
        _board.CreateStack(step.OriginStackId, home, step.IngredientStack)
            .AddUndo(step.Direction, static_cast<int>(height));
    }

    Plyfold::Board _board{_game};
};

class SetUndoStackSystem final : public GameReactiveSystem {
public:
    explicit SetUndoStackSystem(Contexts& contexts) : ReactiveSystem(contexts, GameMatcher::Fold) {}

    void Initialize() override { _game.ReplaceUndoStack({}); }

private:
    bool Filter(GameEntity entity) override {
        // Execute reads both components without a check, so entities lacking either must be held
        // back here.
        return entity.hasFold() && entity.fold().IsValid && entity.hasIngredientStack();
    }

    void Execute(const GameEntities& origins) override {
        std::vector<GameStep> steps = _game.undoStack().Value;
        for (GameEntity origin : origins) {
            const FoldComponent& fold = origin.fold();
            steps.push_back({.TargetStackId = fold.TargetStackId,
                             .OriginStackId = fold.OriginStackId,
                             .Direction = fold.Direction,
                             .IngredientStack = origin.ingredientStack().Value});
        }
        _game.ReplaceUndoStack(std::move(steps));
    }
};

} // namespace

UndoFoldFeature::UndoFoldFeature(Contexts& contexts) {
    AddAll<UndoFoldSystem, SetUndoStackSystem>(contexts);
}
