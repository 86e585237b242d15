#pragma once

#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Image.h"
#include "platform/tween/Tween.h"
#include "progression/unlock/UiRenderView.h"
#include "ui/widgets/UiLabel.h"

namespace Plyfold {

/// The next ingredient, and how much of the way to its milestone the player has come. It stays away on a milestone
/// itself, and when no ingredient is left. Template "IngredientUnlockProgress".
class IngredientUnlockProgressView final : public Script {
public:
    Handle<::CanvasGroup> CanvasGroup;

    /// Prepares the view, unseen.
    void Setup(Contexts& contexts);
    /// Fades it in, and then adds the level just won.
    void ShowAnimation();

    void Bind(Fields& fields) override;

private:
    void OnEnabled() override;

    void ShowNextIngredient();
    void ShowProgress(float fraction);

    Handle<SceneObject> _visuals;
    Handle<UiRenderView> _uiRender;
    Handle<Image> _progressBar;
    Handle<UiLabel> _progressText;

    Contexts* _contexts = nullptr;
    Tween _showing;
};

} // namespace Plyfold
