#pragma once

#include "ui/text/TextTable.h"

/// A language's table laid over the base table.
class TextLookup {
public:
    /// Reads both texts. `strings` is empty for a language without a table.
    explicit TextLookup(std::string_view baseStrings, std::string_view strings = {})
        : _baseProperties(baseStrings), _properties(strings) {}

    /// The base table's keys, in their order.
    const std::vector<std::string>& Keys() const { return _baseProperties.keys(); }

    /// The language's text, else the base text, else the key itself.
    std::string Item(std::string_view key) const;

private:
    TextTable _baseProperties;
    TextTable _properties;
};
