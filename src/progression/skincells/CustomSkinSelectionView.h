#pragma once

#include "platform/canvas/RawImage.h"
#include "ui/widgets/UiLabel.h"

/// The picture part of an ingredient's cell: a window onto the render of all ingredients, and a name.
class CustomSkinSelectionView final : public Script {
public:
    Handle<RawImage> IngredientImage;
    Handle<UiLabel> IngredientName;

    /// `texturePosition` is the ingredient's column and row in that render, and `name` a text key.
    void Setup(Vector2 texturePosition, std::string_view name, bool isUnlocked);
    /// Sets the ingredient that comes next apart from the other locked ones.
    void MarkAsNext(bool isNext) { _nextFace->SetActive(isNext); }

    void Bind(Fields& fields) override;

private:
    Handle<SceneObject> _unlockedFace, _lockedFace, _nextFace;
};
