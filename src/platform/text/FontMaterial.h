#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector.h"
#include "platform/resources/Resources.h"

class Fields;

/// How glyphs are inked; one JSON file each in assets/font-materials/. Lengths are in ems, and `thickening`, `outline`
/// and `shadowSoftness` together reach no further than 0.18.
struct FontMaterial {
    float thickening = 0.014f;
    float outline = 0;
    Color outlineColor = Color::Black;
    Vector2 shadowOffset;
    float shadowSoftness = 0;
    Color shadowColor = Color::Clear;

    static Resource<FontMaterial> Load(std::string_view name);
    void Bind(Fields& fields);
};
