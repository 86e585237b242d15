/*
 * Finds a JSON resource by its prefixed name and parses it, passing the path along with the text.
 */
#include "platform/render/RecordFile.h"

std::optional<Value> detail::ReadRecordFile(std::string_view kind, std::string_view prefix, std::string_view name) {
    const auto file =
        name.starts_with(prefix) ? Resources::Find(kind, name.substr(prefix.size()), ".json") : std::nullopt;
    if (!file)
        return std::nullopt;
    return Value::ParseJson(Resources::ReadFile(*file), file->string());
}
