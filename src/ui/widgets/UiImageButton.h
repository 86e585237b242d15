#pragma once

#include "ui/widgets/UiButtonBase.h"
#include "ui/widgets/UiImage.h"

/// A button that is only a `Picture`, which the theme tints.
template <class Picture>
class UiPictureButton : public UiButtonBase {
public:
    Handle<Picture> Image;
    /// Takes the pointer, unseen. There may be none.
    Handle<UiImage> HitArea;
    UiImageButtonStyle Style = UiImageButtonStyle::Ui;

    void Bind(Fields& fields) override;

private:
    void OnCreated() override;
    void ShowLook(Look look) override;
    ButtonSound sound() const override;
};

extern template class UiPictureButton<UiImage>;
extern template class UiPictureButton<UiRawImage>;

/// One that shows a sprite.
class UiImageButton final : public UiPictureButton<UiImage> {};

/// One that shows a texture.
class UiRawImageButton final : public UiPictureButton<UiRawImage> {};
