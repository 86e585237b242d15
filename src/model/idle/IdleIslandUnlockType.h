#pragma once

/// What opens an island: nothing, or reaching a puzzle level.
enum class IdleIslandUnlockType { ComingSoon = -1, Level };
