/*
 * Splits text with markup into plain characters, a style for each, and the links among them.
 * `Read` goes through the text once with a running style, which `Apply` changes at each tag; what
 * `Apply` refuses is read as ordinary characters.
 */
#include "platform/text/RichText.h"

#include "platform/text/Utf8.h"

namespace {

/// The value in `name=value` or `name="value"`, if that is what `tag` says.
std::optional<std::string_view> TagValue(std::string_view tag, std::string_view nameAndSign) {
    if (!tag.starts_with(nameAndSign))
        return std::nullopt;
    tag.remove_prefix(nameAndSign.size());
    // The length check keeps a lone quotation mark from counting as both the opening and the
    // closing one.
    const bool quoted = tag.size() >= 2 && tag.starts_with('"') && tag.ends_with('"');
    return quoted ? tag.substr(1, tag.size() - 2) : tag;
}

} // namespace

void RichText::Read(std::string_view utf8, bool markup) {
    characters.clear();
    styles.clear();
    links.clear();
    Style style;
    std::vector<Color> colors;
    while (!utf8.empty()) {
        // After a refused tag only its `<` is taken as text, so in `<b <u>` the inner `<u>` still
        // counts.
        const size_t tagEnd = markup && utf8.starts_with('<') ? utf8.find('>') : utf8.npos;
        if (tagEnd != utf8.npos && Apply(utf8.substr(1, tagEnd - 1), style, colors)) {
            utf8.remove_prefix(tagEnd + 1);
            continue;
        }
        const char32_t character = Utf8::Take(utf8);
        // Dropping carriage returns leaves one line feed of each CR LF pair.
        if (character == '\r')
            continue;
        characters += character == '\t' ? U' ' : character;
        styles.push_back(style);
        if (style.link >= 0)
            Utf8::Append(links.back().text, character);
    }
}

bool RichText::Apply(std::string_view tag, Style& style, std::vector<Color>& colors) {
    if (const std::optional<Color> color = Color::Parse(TagValue(tag, "color=").value_or(""))) {
        colors.push_back(*color);
    } else if (tag == "/color") {
        // A closing tag with nothing to close is still swallowed.
        if (!colors.empty())
            colors.pop_back();
    } else if (const auto id = TagValue(tag, "link=")) {
        style.link = static_cast<int>(links.size());
        links.push_back({.id = std::string(*id)});
    } else if (tag == "/link") {
        style.link = -1;
    } else if (tag == "u" || tag == "/u") {
        style.underlined = tag == "u";
    } else {
        return false;
    }
    // Colours nest: closing the inner one brings back the outer. Links and underlines do not.
    style.color = colors.empty() ? std::nullopt : std::optional(colors.back());
    return true;
}
