/*
 * Parses text into a map of values by key and answers lookups from it. The constructor filters the
 * lines, joins the continued ones and hands each whole line to Define, which resolves the escapes.
 * References stay unexpanded in the map until Find, so a text may refer to a key defined after it.
 */
#include "ui/text/TextTable.h"

#include "platform/core/Error.h"
#include "platform/resources/Pieces.h"
#include "platform/resources/TextAsset.h"

namespace {

constexpr std::string_view ReferenceOpening = "${";

/// The lines that are neither empty nor comments, without their indentation.
std::vector<std::string_view> ContentLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        std::string_view line = text.substr(0, text.find_first_of("\r\n"));
        // The min covers a last line without a line break, where one more character would run past
        // the end. "\r\n" counts as two breaks with an empty line between them.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        if (line.empty())
            continue;
        line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
        if (!line.starts_with('#'))
            lines.push_back(line);
    }
    return lines;
}

} // namespace

TextTable::TextTable(std::string_view text) {
    std::string joined;
    for (const std::string_view line : ContentLines(text)) {
        joined += line;
        if (joined.ends_with('\\')) {
            joined.pop_back();
            continue;
        }
        Define(joined);
        joined.clear();
    }
}

Resource<TextTable> TextTable::Load(std::string_view name) {
    const Resource<TextAsset> asset = TextAsset::Load(name);
    return asset ? std::make_shared<TextTable>(asset->text) : nullptr;
}

std::optional<std::string> TextTable::Find(std::string_view key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? std::nullopt : std::optional(Expand(found->second));
}

void TextTable::Define(std::string_view line) {
    const size_t equals = line.find('=');
    Require(equals != line.npos, "Invalid key: {}", line);
    const std::string key(WithoutBlanks(line.substr(0, equals)));
    const std::string value(WithoutBlanks(line.substr(equals + 1)));
    // `second` is true for a new key alone, so a repeated key takes the later value but keeps its
    // first place in the order.
    if (_values.insert_or_assign(key, ReplaceAll(ReplaceAll(value, "\\n", "\n"), "\\t", "\t")).second)
        _keys.push_back(key);
}

// With x = "1", "a ${x} b" gives "a 1", and the search goes on in " b". The inserted text is not
// searched again, so a key that refers to itself cannot loop. An unknown reference stays as
// written.
std::string TextTable::Expand(std::string_view text) const {
    std::string expanded;
    for (size_t start; (start = text.find(ReferenceOpening)) != text.npos;) {
        const size_t name = start + ReferenceOpening.size();
        const size_t end = text.find('}', name + 1);
        const bool isReference = end != text.npos && text.find('\n', name) > end;
        const size_t taken = isReference ? end + 1 : name;
        const auto found = isReference ? _values.find(text.substr(name, end - name)) : _values.end();
        if (found == _values.end())
            expanded += text.substr(0, taken);
        else
            expanded.append(text.substr(0, start)).append(found->second);
        text.remove_prefix(taken);
    }
    return expanded.append(text);
}

std::string ReplaceAll(std::string text, std::string_view pattern, std::string_view replacement) {
    // Resuming behind the inserted text keeps a replacement that contains the pattern from being
    // replaced again.
    for (size_t at = text.find(pattern); at != text.npos; at = text.find(pattern, at + replacement.size()))
        text.replace(at, pattern.size(), replacement);
    return text;
}
