#pragma once

#include <cstdint>

/// How many times this thread has called `new` so far.
int64_t AllocationCount();
