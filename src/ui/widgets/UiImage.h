/*
 * Two thin scripts forward the picture, its colour and its alpha straight to the canvas component
 * behind their handle, and keep no copy of these themselves. The accessors go through that handle,
 * so Bind has to have run before they are used.
 */
#pragma once

#include "platform/canvas/Image.h"
#include "platform/canvas/RawImage.h"

/// How views and other widgets hold the `Image` on its object.
class UiImage : public Script {
public:
    // Inside the class this member hides the type of the same name, so the type needs its leading
    // `::`.
    Handle<::Image> Image;

    const Resource<::Sprite>& Sprite() const { return Image->sprite(); }
    void Sprite(Resource<::Sprite> value) { Image->sprite(std::move(value)); }
    ::Color Color() const { return Image->color(); }
    void Color(::Color value) { Image->color(value); }
    float Alpha() const { return Image->alpha(); }
    void Alpha(float value) { Image->alpha(value); }

    void Bind(Fields& fields) override;
};

/// The same for a `RawImage`.
class UiRawImage final : public Script {
public:
    Handle<::RawImage> RawImage;

    const Resource<::Texture>& Texture() const { return RawImage->texture(); }
    void Texture(Resource<::Texture> value) { RawImage->texture(std::move(value)); }
    ::Color Color() const { return RawImage->color(); }
    void Color(::Color value) { RawImage->color(value); }
    float Alpha() const { return RawImage->alpha(); }
    void Alpha(float value) { RawImage->alpha(value); }

    void Bind(Fields& fields) override;
};
