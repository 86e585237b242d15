#pragma once

#include "app/views/EngineView.h"
#include "ui/widgets/UiBackground.h"
#include "ui/widgets/UiImageButton.h"

/// Covers the screen with a spinner, and swallows the back key, for as long as `AsyncLoading` is set.
class AsyncLoadingView final : public Themed<EngineView>, public IAnyAsyncLoadingRemovedListener {
public:
    void Bind(Fields& fields) override;
    void Link(Contexts& contexts, GameEntity entity) override;
    void OnDestroyed(GameEntity entity) override;
    void OnAnyAsyncLoadingRemoved(AppEntity entity) override;

private:
    void OnFrame() override;
    void UpdateState() override;
    void ShowSpinner(bool shown, float alpha);
    void FadeIn();
    void OfferCloseButtonLater();

    Handle<UiImage> Inner, Outer;
    Handle<UiImageButton> CloseButton;
    Handle<UiBackground> Background;
    /// How `Outer` turns, in degrees a second about each axis.
    Vector3 RotationVector;
};
