/*
 * Turns lists into JSON text and back through nlohmann::json, as an array under one fixed key.
 * Reading checks the whole shape before it converts, so malformed text ends in a warning and an
 * empty list instead of an exception.
 */
#include "app/util/JsonHelper.h"

#include "platform/core/Console.h"

#include <nlohmann/json.hpp>

namespace JsonHelper {
namespace {

constexpr const char* ItemsKey = "items";

template <class T>
bool Holds(const nlohmann::json& item) {
    // For int32_t, 3 passes, while 3.0 is no integer and 3000000000 is out of range. A double
    // holds each int32_t exactly, so the limits compare correctly.
    if constexpr (std::is_arithmetic_v<T>)
        return (std::is_integral_v<T> ? item.is_number_integer() : item.is_number()) &&
               item.get<double>() >= std::numeric_limits<T>::lowest() &&
               item.get<double>() <= std::numeric_limits<T>::max();
    else
        return item.is_string();
}

} // namespace

template <class T>
std::vector<T> FromJson(std::string_view json) {
    // A failed parse gives a discarded value, in which find meets no key, as in anything else that
    // is no object.
    const auto wrapper = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
    const auto items = wrapper.find(ItemsKey);
    // One unfit element rejects the whole list.
    if (items != wrapper.end() && items->is_array() && std::all_of(items->begin(), items->end(), Holds<T>))
        return items->template get<std::vector<T>>();
    Console::LogWarning("A stored list is not of the form {{\"{}\":[...]}}, and is taken as empty.", ItemsKey);
    return {};
}

template <class T>
std::string ToJson(const std::vector<T>& array) {
    nlohmann::json wrapper;
    wrapper[ItemsKey] = array;
    // Strings must be valid UTF-8, or dump throws.
    return wrapper.dump();
}

// The template bodies are in this source file, so another element type needs its own
// instantiations here.
template std::vector<int32_t> FromJson(std::string_view);
template std::vector<float> FromJson(std::string_view);
template std::vector<std::string> FromJson(std::string_view);
template std::string ToJson(const std::vector<int32_t>&);
template std::string ToJson(const std::vector<float>&);
template std::string ToJson(const std::vector<std::string>&);

} // namespace JsonHelper
