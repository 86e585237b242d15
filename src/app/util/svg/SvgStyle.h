#pragma once

#include "app/util/svg/SvgData.h"

namespace pugi {
class xml_node;
} // namespace pugi

/// Reads how a shape looks from its element.
namespace SvgStyle {

/// The fill, the stroke and the id. A "style" attribute takes the place of the single ones.
void ReadShapeData(SvgShape& shape, const pugi::xml_node& xmlNode);

/// The angle of the "transform" attribute's rotation, or 0.
float ReadRotation(const pugi::xml_node& xmlNode);

/// False, with a clear colour, for none; false, with black and a warning, for an unknown one. A broken rgb() or
/// rgba() is an error.
bool TryParseColor(std::string_view colorString, Color& color);

} // namespace SvgStyle
