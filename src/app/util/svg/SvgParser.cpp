#include "app/util/svg/SvgParser.h"

#include "app/util/svg/SvgPathReader.h"
#include "app/util/svg/SvgStyle.h"
#include "platform/core/Error.h"
#include "platform/core/Numbers.h"

#include <pugixml.hpp>

namespace SvgParser {
namespace {

std::string_view RequiredText(pugi::xml_node node, const char* name) {
    const pugi::xml_attribute attribute = node.attribute(name);
    Require(!attribute.empty(), "The SVG element <{}> has no \"{}\".", node.name(), name);
    return attribute.value();
}

float RequiredNumber(pugi::xml_node node, const char* name) {
    return ParseFloat(RequiredText(node, name));
}

float ReadExtent(pugi::xml_node root, const char* name) {
    constexpr float RelativeExtent = 100;
    const std::string_view text = RequiredText(root, name);
    return text.find('%') != std::string_view::npos ? RelativeExtent : ParseFloat(text);
}

/// Collects the shapes in document order. The library walks without recursion, so no nesting is too deep.
class ShapeCollector final : public pugi::xml_tree_walker {
public:
    ShapeCollector(SvgData& data, float pointsPerUnit, float scaling)
        : _data(data), _paths(pointsPerUnit, scaling), _scaling(scaling) {}

    bool for_each(pugi::xml_node& node) override {
        const std::string_view name = node.name();
        if (name == "path")
            Add(_data.Paths, _paths.GeneratePath(RequiredText(node, "d")), node);
        else if (name == "rect" && std::string_view(node.parent().name()) != "clipPath")
            Add(_data.Rects, ReadRect(node), node);
        else if (name == "circle")
            Add(_data.Circles, {{}, ReadCenter(node), RequiredNumber(node, "r")}, node);
        else if (name == "ellipse")
            Add(_data.Ellipses, {{}, ReadCenter(node), RequiredNumber(node, "rx"), RequiredNumber(node, "ry")}, node);
        return true;
    }

private:
    template <class Shape>
    static void Add(std::vector<Shape>& shapes, Shape shape, pugi::xml_node node) {
        SvgStyle::ReadShapeData(shapes.emplace_back(std::move(shape)), node);
    }

    Vector2 Place(float x, float y) const { return Vector2(x, -y) * _scaling; }

    Vector2 ReadCenter(pugi::xml_node node) const {
        return Place(RequiredNumber(node, "cx"), RequiredNumber(node, "cy"));
    }

    SvgRect ReadRect(pugi::xml_node node) const {
        const auto numberOrZero = [&](const char* name) { return ParseFloat(node.attribute(name).as_string("0")); };
        return {{},
                Place(numberOrZero("x"), numberOrZero("y")),
                {RequiredNumber(node, "width"), RequiredNumber(node, "height")},
                SvgStyle::ReadRotation(node)};
    }

    SvgData& _data;
    SvgPathReader _paths;
    float _scaling;
};

} // namespace

SvgData Parse(std::string_view svg, float pointsPerUnit, float scaling) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(svg.data(), svg.size());
    Require(result, "The SVG is not well-formed at offset {}: {}.", result.offset, result.description());
    const pugi::xml_node root = document.document_element();
    SvgData data{.Width = ReadExtent(root, "width"), .Height = ReadExtent(root, "height")};
    ShapeCollector collector(data, pointsPerUnit, scaling);
    document.traverse(collector);
    return data;
}

float ParseFloat(std::string_view s) {
    std::string plain(s);
    const auto isDigit = [](char character) { return character >= '0' && character <= '9'; };
    const auto wholeEnd = std::ranges::find_if(plain, [](char c) { return c == '.' || c == 'e' || c == 'E'; });
    plain.erase(std::remove(std::find_if(plain.begin(), wholeEnd, isDigit), wholeEnd, ','), wholeEnd);
    float number = 0;
    Require(TryParseFloat(plain, number), "\"{}\" is not a number.", s);
    return number;
}

bool TryParseFloat(std::string_view s, float& result) {
    const std::optional<double> number = ParseNumber<double>(s);
    const bool fits = number && std::abs(*number) <= std::numeric_limits<float>::max();
    result = fits ? static_cast<float>(*number) : 0;
    return fits;
}

} // namespace SvgParser
