// For the local clients' source files only: it brings in the whole JSON library.
#pragma once

#include "platform/core/Console.h"
#include "platform/storage/DataFolder.h"

#include <nlohmann/json.hpp>

/// The object in a file of the data folder. It is empty when there is no file and, with a warning that gives the line,
/// when the file holds anything else.
inline nlohmann::json ReadJsonObject(std::string_view name) {
    const std::string text = DataFolder::Read(name).value_or("{}");
    size_t faultAt = 0;
    try {
        if (nlohmann::json object = nlohmann::json::parse(text); object.is_object())
            return object;
    } catch (const nlohmann::json::parse_error& error) {
        faultAt = std::min(error.byte - 1, text.size());
    } catch (const nlohmann::json::out_of_range&) {
        // A number too large for a double; the library does not say where.
    }
    Console::LogWarning("{}:{}: not a JSON object, so it is ignored.", name,
                        1 + std::ranges::count(text.substr(0, faultAt), '\n'));
    return nlohmann::json::object();
}

/// Replaces a file of the data folder.
inline void WriteJsonObject(std::string_view name, const nlohmann::json& object) {
    DataFolder::Write(name, object.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n');
}
