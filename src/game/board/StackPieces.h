#pragma once

#include "game/fold/FoldRules.h"
#include "platform/core/Handle.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Script.h"
#include "platform/tween/Tween.h"

#include <optional>
#include <vector>

class IngredientView;
class StackGrip;
class Template;

/// The food of one stack, piled up along -z. Pieces come and go only at the top.
class StackPieces final : public Script {
public:
    /// The middle of a piece, counted from the bottom.
    static Vector3 GetLocalPosition(int index);

    /// Bottom first.
    const std::vector<Handle<IngredientView>>& pieces() const { return _ingredientViews; }
    int count() const { return static_cast<int>(_ingredientViews.size()); }

    /// Adds or removes pieces to match `ids`. New ones above the first stay hidden until `Reveal`, and lie as a fold in
    /// `landedFrom` leaves them.
    void Match(const Plyfold::FoldRules::Stack& ids, std::optional<FoldDirection> landedFrom);
    void Reveal();

    /// Whether the pointer can take hold of the stack.
    void SetSwipeColliders(bool active);
    /// The red flash of all pieces.
    Tween ColorSweep();

    /// Puts on the badge of a new ingredient, and shrinks it away.
    void EnableSign();
    void DisableSign();

    void Bind(Fields& fields) override;

private:
    void AddPiece(int32_t id, std::optional<FoldDirection> landedFrom);

    Resource<Template> _ingredientTemplate, _newSignTemplate;
    Handle<StackGrip> _grip;
    std::vector<Handle<IngredientView>> _ingredientViews;
    Handle<Transform> _newSign;
};
