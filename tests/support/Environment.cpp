/*
 * Reads a number from the environment; a set but empty variable throws.
 */
#include "support/Environment.h"

#include <cstdlib>
#include <string>

int64_t FromEnvironment(const char* name, int64_t otherwise) {
    const char* value = std::getenv(name);
    return value ? std::stoll(value) : otherwise;
}
