#pragma once

#include "model/Contexts.h"

#include <optional>

namespace GameContextEffectsExtension {

/// Plays the template `asset`, whose root is an `EffectView`, from its pool. The placement is local to `parent`, and
/// whatever is not given is the template's own.
GameEntity CreateEffect(GameContext& context, std::string asset, std::optional<Vector3> position,
                        std::optional<Quaternion> rotation, std::optional<Vector3> scale, std::optional<Color> color,
                        Handle<IView> parent);

GameEntity CreateEffect(GameContext& context, std::string asset, std::optional<Vector3> position,
                        std::optional<Quaternion> rotation, Color color, Handle<IView> parent = {});

GameEntity CreateEffect(GameContext& context, std::string asset, std::optional<Vector3> position = {},
                        std::optional<Quaternion> rotation = {}, Handle<IView> parent = {});

} // namespace GameContextEffectsExtension

using GameContextEffectsExtension::CreateEffect;
