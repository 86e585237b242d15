/*
 * Declares a backdrop that passes its sprite, colour and alpha on to a UiImage and follows the
 * safe area while it is enabled. The accessors use Image directly, so Bind has to run before them.
 */
#pragma once

#include "ui/widgets/UiImage.h"
#include "ui/widgets/UiWidget.h"

/// A themed backdrop that reaches beyond its parent, over the unsafe strips at the screen's top and bottom.
class UiBackground final : public UiWidget, public IAnySafeAreaListener {
public:
    Handle<UiImage> Image;
    UiBackgroundStyle Style = UiBackgroundStyle::Background;

    const Resource<::Sprite>& Sprite() const { return Image->Sprite(); }
    // On a themeable background, the next UpdateState replaces a sprite or colour set by hand.
    void Sprite(Resource<::Sprite> value) { Image->Sprite(std::move(value)); }
    ::Color Color() const { return Image->Color(); }
    void Color(::Color value) { Image->Color(value); }
    float Alpha() const { return Image->Alpha(); }
    void Alpha(float value) { Image->Alpha(value); }

    void Bind(Fields& fields) override;
    void OnAnySafeArea(AppEntity entity, int top, int bottom, int left, int right) override;

private:
    void OnEnabled() override;
    void OnDisabled() override { _subscriptions.Clear(); }
    void UpdateState() override;
    void Cover(int top, int bottom);

    Subscriptions _subscriptions;
};
