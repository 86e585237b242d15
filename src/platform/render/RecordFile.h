#pragma once

#include "platform/resources/Fields.h"

namespace detail {
std::optional<Value> ReadRecordFile(std::string_view kind, std::string_view prefix, std::string_view name);
} // namespace detail

/// The record in `<kind>/<name without its prefix>.json`; null when there is no such file or no such prefix.
template <class T>
Resource<T> LoadRecordFile(std::string_view kind, std::string_view prefix, std::string_view name) {
    const std::optional<Value> value = detail::ReadRecordFile(kind, prefix, name);
    if (!value)
        return nullptr;
    const auto record = std::make_shared<T>();
    ValueReader<T>::Read(*value, *record, Fields(*value));
    return record;
}
