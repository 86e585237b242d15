#pragma once

#include "game/food/IngredientView.h"

namespace Plyfold {

/// Shows one ingredient in the interface, turning as on a plate. Template "IngredientRender".
class UiRenderView final : public Script {
public:
    void SetIngredient(const IngredientSkinData& ingredient) { _currentIngredient->Setup(ingredient); }

    void Bind(Fields& fields) override;

private:
    void OnFrame() override;

    Handle<IngredientView> _currentIngredient;
};

} // namespace Plyfold
