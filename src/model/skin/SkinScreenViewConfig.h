#pragma once

#include "model/skin/SkinUnlockType.h"
#include "platform/resources/Resources.h"

class Fields;
class Template;

/// The skin screen's cell for skins with one type of unlock.
struct SkinScreenViewConfig {
    SkinUnlockType Type = SkinUnlockType::Money;
    /// A template with a `SkinSelectionBase` on its root.
    Resource<Template> _base;

    void Bind(Fields& fields);
};
