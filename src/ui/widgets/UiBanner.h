#pragma once

#include "app/views/Subscriptions.h"
#include "ui/widgets/UiImage.h"

/// Keeps the ad banner's room free in a layout, while a game runs with ads. It draws nothing.
class UiBanner final : public Script,
                       public IAnyAdsDisabledListener,
                       public IAnyAdsDisabledRemovedListener,
                       public IAnyActiveGameListener,
                       public IAnyActiveGameRemovedListener,
                       public IAnySafeAreaListener {
public:
    /// In screen pixels.
    int Height = 150;

    void SetBannerBackgroundColor(Color color) { _image->Color(color); }

    void Bind(Fields& fields) override;
    void OnAnyAdsDisabled(AppEntity) override { UpdateVisible(); }
    void OnAnyAdsDisabledRemoved(AppEntity) override { UpdateVisible(); }
    void OnAnyActiveGame(AppEntity) override { UpdateVisible(); }
    void OnAnyActiveGameRemoved(AppEntity) override { UpdateVisible(); }
    void OnAnySafeArea(AppEntity entity, int top, int bottom, int left, int right) override;

private:
    void OnCreated() override;
    void UpdateVisible();

    Handle<UiImage> _image;
    Subscriptions _subscriptions;
};
