#pragma once

#include "platform/core/Error.h"

namespace DictionaryExtensions {

/// The pairs of both. A key that both have is an error.
template <class Dictionary>
[[nodiscard]] Dictionary Combine(Dictionary dictionary, const Dictionary& other) {
    for (const auto& pair : other)
        Require(dictionary.insert(pair).second, "Cannot combine two dictionaries that share a key.");
    return dictionary;
}

} // namespace DictionaryExtensions
