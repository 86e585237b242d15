/*
 * Reads fill, stroke, id and rotation from an SVG element's attributes. The fill and stroke
 * properties are taken as text, either out of the `style` attribute by pattern or from the
 * attribute of their own name, and colours then go through `TryParseColor`. That sorts them into
 * none, an rgb() or rgba() list, and a name or code. No state is kept between calls: results land
 * in the shape or go back to the caller.
 */
#include "app/util/svg/SvgStyle.h"

#include "app/util/svg/SvgParser.h"
#include "platform/core/Console.h"
#include "platform/core/Error.h"
#include "platform/core/Numbers.h"

#include <pugixml.hpp>
#include <re2/re2.h>

#include <algorithm>

namespace SvgStyle {
namespace {

const LazyRE2 FillPattern{"fill:([^;]*)"};
const LazyRE2 StrokePattern{"stroke:([^;]*)"};
// The group ends before a p, an x or a semicolon, so `stroke-width:2px;` yields 2.
const LazyRE2 StrokeWidthPattern{"stroke-width:([^px;]*)"};
// Takes the angle alone: `rotate(-45 10 10)` yields -45, without the centre.
const LazyRE2 RotationPattern{R"(rotate\(([-+]?[0-9]*\.?[0-9]+))"};
const LazyRE2 RgbPattern{R"(^rgb\(([^)]*))"};
const LazyRE2 RgbaPattern{R"(^rgba\(([^)]*))"};

constexpr std::pair<std::string_view, std::string_view> ColorNames[] = {
    {"aqua", "#0FF"},      {"black", "#000"},     {"blue", "#00F"},      {"brown", "#A52A2A"}, {"cyan", "#0FF"},
    {"fuchsia", "#F0F"},   {"gray", "#808080"},   {"green", "#008000"},  {"grey", "#808080"},  {"lime", "#0F0"},
    {"magenta", "#F0F"},   {"maroon", "#800000"}, {"navy", "#000080"},   {"olive", "#808000"}, {"orange", "#FFA500"},
    {"purple", "#800080"}, {"red", "#F00"},       {"silver", "#C0C0C0"}, {"teal", "#008080"},  {"white", "#FFF"},
    {"yellow", "#FF0"}};

bool Contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != std::string_view::npos;
}

/// The pattern's group at its first match, or the empty text.
std::string Capture(std::string_view text, const LazyRE2& pattern) {
    std::string group;
    RE2::PartialMatch({text.data(), text.size()}, *pattern, &group);
    return group;
}

Color ReadColorFunction(std::string_view text, bool withAlpha) {
    const std::string list = Capture(text, withAlpha ? RgbaPattern : RgbPattern);
    std::vector<std::string_view> parts;
    // Every comma ends a part, so "1,,3" has an empty second one. The last part is as long as what
    // is left, and the loop must stop there, as no comma follows to be skipped.
    for (std::string_view rest = list;; rest.remove_prefix(parts.back().size() + 1)) {
        parts.push_back(rest.substr(0, rest.find(',')));
        if (parts.back().size() == rest.size())
            break;
    }
    Require(parts.size() >= (withAlpha ? 4 : 3), "The colour \"{}\" has too few parts.", text);
    const auto channel = [&](size_t index) {
        const std::optional<uint8_t> byte = ParseNumber<uint8_t>(parts[index]);
        Require(byte.has_value(), "The colour \"{}\" has a part outside 0 to 255.", text);
        return *byte;
    };
    // An opacity beyond 0 to 1 is taken as the nearer end, as browsers do, rather than wrapping around a byte.
    const float alpha = withAlpha ? std::clamp(SvgParser::ParseFloat(parts[3]), 0.0f, 1.0f) : 1;
    // Channels count from 0 to 255 but opacity from 0 to 1: 0.2 becomes 51.
    return Color32{channel(0), channel(1), channel(2), static_cast<uint8_t>(RoundToInt(alpha * 255))}.ToColor();
}

std::optional<Color> ReadHtmlColor(std::string_view text) {
    // Only `text` is lowered, so the names in the table must stay lower case. The parameter is
    // unsigned because `tolower` is undefined for negative characters.
    for (const auto& [name, code] : ColorNames)
        if (std::ranges::equal(text, name, {}, [](unsigned char c) { return std::tolower(c); }))
            return Color::Parse(code);
    return Color::Parse(text);
}

bool IsPainted(std::string_view colorString) {
    return !colorString.empty() && !Contains(colorString, "none");
}

} // namespace

void ReadShapeData(SvgShape& shape, const pugi::xml_node& xmlNode) {
    const pugi::xml_attribute style = xmlNode.attribute("style");
    // With a `style` attribute, a property that it lacks comes back empty: neither the single
    // attribute nor `absent` is consulted.
    const auto property = [&](const char* name, const LazyRE2& pattern, const char* absent = "") {
        return style ? Capture(style.value(), pattern) : std::string(xmlNode.attribute(name).as_string(absent));
    };
    const std::string stroke = property("stroke", StrokePattern);
    // Without a `style`, a painted stroke that names no width is 1 wide; with no stroke the width
    // is 0, which leaves `HasStroke` false.
    const std::string strokeWidth = property("stroke-width", StrokeWidthPattern, IsPainted(stroke) ? "1" : "0");

    shape.HasFill = TryParseColor(property("fill", FillPattern), shape.FillColor);
    shape.HasStroke = SvgParser::TryParseFloat(strokeWidth, shape.StrokeWidth) && shape.StrokeWidth > 0;
    TryParseColor(stroke, shape.StrokeColor);
    shape.Id = xmlNode.attribute("id").value();
    // Read after `TryParseColor` has set the fill, which it does for none and for unknown colours
    // too. Opaque red gives FF0000FF, with the opacity last.
    const Color32 fill = Color32::From(shape.FillColor);
    shape.HTMLFillColor = fmt::format("{:02X}{:02X}{:02X}{:02X}", fill.r, fill.g, fill.b, fill.a);
}

float ReadRotation(const pugi::xml_node& xmlNode) {
    float degrees = 0;
    SvgParser::TryParseFloat(Capture(xmlNode.attribute("transform").value(), RotationPattern), degrees);
    return degrees;
}

bool TryParseColor(std::string_view colorString, Color& color) {
    if (!IsPainted(colorString)) {
        color = Color::Clear;
        return false;
    }
    // Every rgba() text contains "rgb" too, so the second test tells the two apart.
    const std::optional<Color> parsed = Contains(colorString, "rgb")
                                            ? ReadColorFunction(colorString, Contains(colorString, "rgba"))
                                            : ReadHtmlColor(colorString);
    if (!parsed)
        Console::LogWarning("Color string: '{}' could not be parsed. Returning black.", colorString);
    color = parsed.value_or(Color::Black);
    return parsed.has_value();
}

} // namespace SvgStyle
