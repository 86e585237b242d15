#pragma once

#include "platform/scene/Script.h"

#include <functional>

/// The entries of the back key, which runs the last one. They stand in the order in which the layers of the screen are
/// drawn, and within a layer in the order in which they came, so that the key, like a tap, reaches what is in front: a
/// view that opens beneath a popup does not take it from the popup.
namespace GoBackList {

/// Gives `owner` an entry after those of its layer and of the layers below, unless it has one. An action that does
/// nothing keeps the key from those below.
void Add(const Script& owner, std::function<void()> action);

void Remove(Lifetime owner);

} // namespace GoBackList
