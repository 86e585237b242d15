#pragma once

#include "model/idle/IdleIslandUnlockType.h"
#include "platform/resources/Resources.h"

class Fields;
class Template;

/// The sign that announces an island with one type of unlock.
struct IdleIslandUnlockViewConfig {
    IdleIslandUnlockType Type = IdleIslandUnlockType::Level;
    Resource<Template> View;

    void Bind(Fields& fields);
};
