#pragma once

/// A privacy choice, saved as its number. Everything but `OptOut` counts as consent.
enum class GdprStatus { NotAffected = 0, OptIn = 1, OptOut = 2 };
