/*
 * Keeps the piece views in step with a stack's ids and decides which of them show and can be
 * picked. Match works at the top only and then refits the grip; the pieces it adds above the first
 * wait, inactive, for Reveal. The first piece carries the stack's own collider, so Match needs at
 * least one id, and SetSwipeColliders needs Match to have run.
 */
#include "game/board/StackPieces.h"

#include "game/board/StackGrip.h"
#include "game/fold/Board.h"
#include "game/food/IngredientView.h"
#include "game/skin/IngredientService.h"
#include "platform/core/Error.h"
#include "platform/scene/ScriptFields.h"
#include "platform/scene/Template.h"
#include "platform/tween/Tweens.h"

REGISTER_SCRIPT(StackPieces);

namespace {
const Vector3 SignPosition{0.2f, 0.2f, 0};
constexpr float SignShrinkSeconds = 0.3f;
} // namespace

void StackPieces::Bind(Fields& fields) {
    BIND(_ingredientTemplate, _newSignTemplate, _grip);
}

Vector3 StackPieces::GetLocalPosition(int index) {
    return Axis::Back * ((static_cast<float>(index) + 0.5f) * Plyfold::LayerThickness);
}

void StackPieces::Match(const Plyfold::FoldRules::Stack& ids, std::optional<FoldDirection> landedFrom) {
    // Only the lengths are compared. Going from two ids to three adds the third, but a changed id
    // lower down would go unnoticed, so the shared part must stay the same.
    for (; _ingredientViews.size() > ids.size(); _ingredientViews.pop_back())
        _ingredientViews.back()->gameObject().Destroy();
    while (_ingredientViews.size() < ids.size())
        AddPiece(ids[_ingredientViews.size()], landedFrom);
    _grip->Fit(_ingredientViews.front()->collider(), count());
}

void StackPieces::AddPiece(int32_t id, std::optional<FoldDirection> landedFrom) {
    const auto skin = Plyfold::IngredientService::GetIngredientWithId(id);
    Require(skin != nullptr, "There is no ingredient {}.", id);

    // The piece joins the list last, so until then the list's size is its index: with two pieces
    // present, the new one's middle lies 2.5 layers up.
    const bool isBottom = _ingredientViews.empty();
    const Handle<IngredientView> piece = _ingredientTemplate->Instantiate<IngredientView>(&transform());
    piece->Setup(*skin);
    piece->transform().localPosition(GetLocalPosition(count()));
    if (landedFrom)
        piece->SetDirection(*landedFrom);
    piece->SetColliderActive(isBottom);
    piece->gameObject().SetActive(isBottom);
    _ingredientViews.push_back(piece);
}

void StackPieces::Reveal() {
    for (const Handle<IngredientView>& piece : _ingredientViews)
        piece->gameObject().SetActive(true);
}

void StackPieces::SetSwipeColliders(bool active) {
    // The bottom collider and the grip are both ways to pick the stack, so they must switch
    // together.
    _ingredientViews.front()->SetColliderActive(active);
    _grip->enabled(active);
}

Tween StackPieces::ColorSweep() {
    const TweenSequence sweep = Tweens::Sequence(this);
    // Inserting at zero starts all the flashes together instead of one after another.
    for (const Handle<IngredientView>& piece : _ingredientViews)
        sweep.Insert(0, piece->ColorAnimation());
    return sweep;
}

void StackPieces::EnableSign() {
    _newSign = _newSignTemplate->Instantiate(&transform()).transform();
    _newSign->localPosition(SignPosition);
}

void StackPieces::DisableSign() {
    // The field is emptied before the shrinking starts, so a second call does nothing, and a sign
    // put on meanwhile is not the one destroyed.
    if (const Handle<Transform> sign = std::exchange(_newSign, nullptr))
        Tweens::Scale(sign, 0.0f, SignShrinkSeconds).OnComplete([sign] { sign->gameObject().Destroy(); });
}
