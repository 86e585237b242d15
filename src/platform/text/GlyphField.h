// What the glyph baker and the text that is drawn from its atlas agree on.
#pragma once

namespace GlyphField {

inline constexpr int PixelsPerEm = 64;
/// How many pixels the distance reaches on each side of the outline.
inline constexpr int Spread = 12;
/// How much the field's value changes over one em.
inline constexpr float ValuePerEm = 0.5f * PixelsPerEm / Spread;

} // namespace GlyphField
