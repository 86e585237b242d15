#pragma once

#include "ui/text/TextAccessors.h"

/// Every text that the player sees, in one language: by key, `Item("IdleArea1")`, or through the key's accessor,
/// `GameMenuLevel("7")`. The App context holds the present one.
class Localization final : public TextAccessors {
public:
    using TextAccessors::TextAccessors;
};
