#pragma once

#include "model/Contexts.h"

/// Adds or withdraws the wish of `owner` that every `GameUiView` be hidden. Only a change is announced. An owner
/// withdraws before it goes away.
void SetGameUiBlocked(GameContext& game, const void* owner, bool blocked);

/// The same for the `DefaultGameUiView`s alone.
void SetDefaultGameUiBlocked(GameContext& game, const void* owner, bool blocked);
