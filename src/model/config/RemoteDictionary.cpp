/*
 * Turns a JSON object into typed values once, so that later reads only look up a key and compare
 * types. Parse picks the stored type from how a value is written, and each Read overload accepts
 * exactly one stored type through ReadAs: 30 is held as int64_t and 30.0 as double. A failed read
 * leaves the setting as it was.
 */
#include "model/config/RemoteDictionary.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <utility>

std::optional<RemoteDictionary> RemoteDictionary::Parse(std::string_view json) {
    // With exceptions off, malformed text yields a discarded value, which is no object and so ends
    // in nullopt as well.
    const auto object = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
    if (!object.is_object())
        return std::nullopt;

    RemoteDictionary dictionary;
    for (const auto& [key, value] : object.items()) {
        // is_number_integer also holds for unsigned values. 9223372036854775808 is one above the
        // int64_t maximum and would turn negative, so it is kept as a double.
        const bool beyondSigned = value.is_number_unsigned() && !std::in_range<int64_t>(value.get<uint64_t>());
        if (value.is_number_integer() && !beyondSigned)
            dictionary._values[key] = value.get<int64_t>();
        else if (value.is_number())
            dictionary._values[key] = value.get<double>();
        else if (value.is_boolean())
            dictionary._values[key] = value.get<bool>();
        else if (value.is_string())
            dictionary._values[key] = value.get<std::string>();
        else if (value.is_null())
            dictionary._values[key] = std::string();
    }
    return dictionary;
}

template <class Stored, class Setting>
bool RemoteDictionary::ReadAs(std::string_view key, Setting& setting) const {
    const auto entry = _values.find(key);
    const Stored* value = entry == _values.end() ? nullptr : std::get_if<Stored>(&entry->second);
    if (value)
        setting = static_cast<Setting>(*value);
    return value != nullptr;
}

bool RemoteDictionary::Read(std::string_view key, int32_t& setting) const {
    return ReadAs<int64_t>(key, setting);
}

bool RemoteDictionary::Read(std::string_view key, float& setting) const {
    // A number beyond a float's range would become an infinite one.
    constexpr double Largest = std::numeric_limits<float>::max();
    // Read into a local first, so that 1e39 is refused without touching the setting.
    double value = 0;
    if (!ReadAs<double>(key, value) || std::abs(value) > Largest)
        return false;
    setting = static_cast<float>(value);
    return true;
}

bool RemoteDictionary::Read(std::string_view key, bool& setting) const {
    return ReadAs<bool>(key, setting);
}

bool RemoteDictionary::Read(std::string_view key, std::string& setting) const {
    return ReadAs<std::string>(key, setting);
}
