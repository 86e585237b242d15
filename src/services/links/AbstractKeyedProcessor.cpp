/*
 * Checks for all keys before it copies a value, so an offer that lacks one leaves `Data`
 * untouched.
 */
#include "services/links/AbstractKeyedProcessor.h"

#include <algorithm>

bool AbstractKeyedProcessor::Accept(const HttpUtility::Query& offered) {
    const std::vector<std::string> keys = RequiredKeys();
    // With no required keys, any offer is accepted.
    if (!std::ranges::all_of(keys, [&](const std::string& key) { return offered.contains(key); }))
        return false;
    for (const std::string& key : keys)
        Data[key] = offered.at(key);
    return true;
}
