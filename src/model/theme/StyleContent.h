#pragma once

#include "model/theme/Styles.h"
#include "platform/math/Color.h"
#include "platform/resources/Resources.h"

#include <string>

class AudioClip;
class Font;
struct FontMaterial;
struct Sprite;

/// The look of a background.
struct UiBackgroundStyleContent {
    Resource<::Sprite> Sprite;
    ::Color Color;

    void Bind(Fields& fields);
};

/// The look and sound of a button with a label.
struct UiButtonStyleContent {
    Resource<::Sprite> Sprite;
    Color UpColor, DownColor, DisabledColor;
    UiLabelStyle LabelStyle = UiLabelStyle::Copy;
    Resource<AudioClip> Sound;
    /// The pitch of the click; at 0 none is played.
    float Pitch = 0;

    void Bind(Fields& fields);
};

/// The tints and sound of a button that is only an image.
struct UiImageButtonStyleContent {
    Color UpColor, DownColor, DisabledColor;
    Resource<AudioClip> Sound;
    /// The pitch of the click; at 0 none is played.
    float Pitch = 0;

    void Bind(Fields& fields);
};

/// The look and sound of the bottom bar's buttons.
struct UiBottomUiButtonStyleContent {
    Resource<AudioClip> Sound;
    Color BorderColor, IconColor, LabelColor;
    float AlphaOnPress = 0;
    float AlphaOnDisable = 0;

    void Bind(Fields& fields);
};

/// The look of a label on a canvas.
struct UiLabelStyleContent {
    Resource<::Font> Font;
    ::Color Color;
    /// The largest size that the text takes.
    float MaxSize = 0;

    void Bind(Fields& fields);
};

/// The look of a label in the world.
struct WorldLabelStyleContent {
    Resource<::Font> Font;
    Resource<FontMaterial> Material;
    ::Color Color;
    /// The largest size that the text takes.
    float MaxSize = 0;

    void Bind(Fields& fields);
};

/// The tint of an image.
struct UiThemeableImageStyleContent {
    ::Color Color;

    void Bind(Fields& fields);
};

/// The font of all canvas labels in one language.
struct UiLabelFontOverwrite {
    Resource<::Font> Font;
    std::string Language;

    void Bind(Fields& fields);
};

/// The font of all world labels in one language.
struct WorldLabelFontOverwrite {
    Resource<::Font> Font;
    Resource<FontMaterial> Material;
    std::string Language;

    void Bind(Fields& fields);
};
