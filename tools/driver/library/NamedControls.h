#pragma once

#include "platform/input/Picking.h"

/// The class names of the scripts on `object` and its ancestors, nearest first, each once.
std::vector<std::string> ScriptNamesAbove(const SceneObject& object);

/// A control that a tap would reach, by its object's name or by several names of its path ("RatingPopup/closeButton");
/// failing that, one below such an object, or below a script of that class.
std::optional<Picking::Control> FindControl(std::string_view name);
