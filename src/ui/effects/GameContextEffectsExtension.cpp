/*
 * Turns a request for an effect into a game entity that carries the template's name and a
 * component for each value given. The two shorter overloads fill the gaps with nullopt and hand
 * over to the full one, so an entity is put together in one place.
 */
#include "ui/effects/GameContextEffectsExtension.h"

namespace GameContextEffectsExtension {

GameEntity CreateEffect(GameContext& context, std::string asset, std::optional<Vector3> position,
                        std::optional<Quaternion> rotation, std::optional<Vector3> scale, std::optional<Color> color,
                        Handle<IView> parent) {
    GameEntity entity = context.CreateEntity();
    entity.AddAsset(std::move(asset));
    // A missing value adds no component at all, which is not the same as adding a zero: a given
    // scale of 0 is still added.
    if (position)
        entity.AddEffectPosition(*position);
    if (rotation)
        entity.AddEffectRotation(*rotation);
    if (scale)
        entity.AddEffectScale(*scale);
    if (color)
        entity.AddEffectColor(*color);
    if (parent)
        entity.AddParent(parent);
    // Marks the entity as pooled before the caller receives it.
    entity.isPooled(true);
    return entity;
}

GameEntity CreateEffect(GameContext& context, std::string asset, std::optional<Vector3> position,
                        std::optional<Quaternion> rotation, Color color, Handle<IView> parent) {
    return CreateEffect(context, std::move(asset), position, rotation, std::nullopt, color, parent);
}

GameEntity CreateEffect(GameContext& context, std::string asset, std::optional<Vector3> position,
                        std::optional<Quaternion> rotation, Handle<IView> parent) {
    return CreateEffect(context, std::move(asset), position, rotation, std::nullopt, std::nullopt, parent);
}

} // namespace GameContextEffectsExtension
