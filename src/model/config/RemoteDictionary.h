#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

/// The remote values, under keys such as "App.AdFreeSeconds".
class RemoteDictionary {
public:
    /// Nothing when `json` is not a JSON object.
    static std::optional<RemoteDictionary> Parse(std::string_view json);

    /// Stores the key's value in `setting` and returns true, when there is one of the right type. Nothing is
    /// converted: 30.0 is no integer and "true" no flag. An integer gives its low 32 bits, a number beyond a float's
    /// range none, and null the empty text.
    bool Read(std::string_view key, int32_t& setting) const;
    bool Read(std::string_view key, float& setting) const;
    bool Read(std::string_view key, bool& setting) const;
    bool Read(std::string_view key, std::string& setting) const;

private:
    template <class Stored, class Setting>
    bool ReadAs(std::string_view key, Setting& setting) const;

    /// Lists and objects are left out, since no setting takes one.
    std::map<std::string, std::variant<int64_t, double, bool, std::string>, std::less<>> _values;
};
