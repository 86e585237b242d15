#pragma once

#include <string>
#include <string_view>
#include <vector>

/// A list as the JSON object {"items":[...]}. `T` is `int32_t`, `float` or `std::string`.
namespace JsonHelper {

/// Text of any other form gets a warning, and counts as the empty list.
template <class T>
std::vector<T> FromJson(std::string_view json);

template <class T>
std::string ToJson(const std::vector<T>& array);

} // namespace JsonHelper
