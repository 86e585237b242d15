/*
 * Looks a key up in two tables, each of which expands references within itself.
 */
#include "ui/text/TextLookup.h"

std::string TextLookup::Item(std::string_view key) const {
    if (std::optional<std::string> translated = _properties.Find(key))
        return std::move(*translated);
    return _baseProperties.Find(key).value_or(std::string(key));
}
