#pragma once

#include "platform/canvas/Image.h"
#include "ui/animations/UiAnimation.h"

/// The picture part of a skin's cell.
class SkinSelectionView final : public Script {
public:
    Handle<Image> Icon;
    Handle<SceneObject> Selected;
    /// These play while the skin is new.
    std::vector<Handle<UiAnimation>> Animations;
    /// Optional parts, which keep the look that the template gave them.
    Handle<SceneObject> Lock, Outline, UnlockBorder;

    void Bind(Fields& fields) override;
};
