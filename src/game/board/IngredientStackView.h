#pragma once

#include "app/views/EngineView.h"
#include "platform/input/PointerHandlers.h"
#include "platform/tween/Tween.h"

class DishServer;
class ParticleSystem;
class StackFlipper;
class StackPieces;

/// One stack of the board. It turns drags into swipes, and hands what happens to its entity on to the scripts beside
/// it. Its own object stays on the cell; the pieces move.
class IngredientStackView final : public EngineView,
                                  public IDragHandler,
                                  public IIngredientPositionListener,
                                  public IIngredientStackListener,
                                  public IFoldListener,
                                  public IInvalidFoldListener,
                                  public IAnyTapCountListener,
                                  public IAnyLevelCompleteListener {
public:
    void Bind(Fields& fields) override;
    void Link(Contexts& contexts, GameEntity entity) override;

    void OnBeginDrag(const PointerEvent& event) override;

    void OnIngredientPosition(GameEntity entity, Vector2Int value) override;
    void OnIngredientStack(GameEntity entity, const std::vector<int32_t>& value) override;
    void OnFold(GameEntity entity, FoldDirection direction, int heightFrom, int heightTo, int originStackId,
                int targetStackId, bool isValid) override;
    void OnInvalidFold(GameEntity entity, FoldDirection value) override;
    void OnAnyTapCount(GameEntity entity, int value) override;
    void OnAnyLevelComplete(GameEntity entity) override;

private:
    void Swipe(FoldDirection direction);
    void DropIn(Vector3 cell);
    void AwaitLanding();
    void Land();
    void UnfoldAnimation(FoldDirection direction, int heightFrom);
    /// Gives a flip that changes the board its sound, and the knock at its end.
    Tween Accompany(Tween flip);
    bool IsNewIngredient(int32_t id) const;

    Handle<StackPieces> _pieces;
    Handle<StackFlipper> _flipper;
    Handle<DishServer> _dish;
    Handle<ParticleSystem> _foldParticleSystem;
    Tween _delaySequence;
};
