#pragma once

#include "platform/resources/Resources.h"

#include <map>

/// Texts by key, read from lines of `key = value`. docs/text.md has the format.
class TextTable {
public:
    /// Fails with "Invalid key: " and the line, when one has no "=".
    explicit TextTable(std::string_view text);

    /// The table in the text resource of that name, or null.
    static Resource<TextTable> Load(std::string_view name);

    /// In the order of their first definition.
    const std::vector<std::string>& keys() const { return _keys; }

    /// The key's text, in which each `${other}` that names a key of this table is replaced by that key's text.
    std::optional<std::string> Find(std::string_view key) const;

private:
    void Define(std::string_view line);
    std::string Expand(std::string_view text) const;

    std::map<std::string, std::string, std::less<>> _values;
    std::vector<std::string> _keys;
};

/// The name of the table that has every key, in English.
inline constexpr std::string_view BaseTextTable = "base";

/// `text` with `replacement` in place of each occurrence of `pattern`, which is not empty.
std::string ReplaceAll(std::string text, std::string_view pattern, std::string_view replacement);
