#pragma once

#include <cstdint>

/// The whole number in an environment variable, by which a long run is asked of a test; `otherwise` when it is unset.
int64_t FromEnvironment(const char* name, int64_t otherwise);
