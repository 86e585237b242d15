/*
 * Works out the range of x for the idle world's camera from the outermost buildings on unlocked
 * islands, with a margin at either end: buildings at 0 and 20 give -5 to 27.5.
 */
#include "idle/world/IdleIslandCameraLineSystem.h"

IdleIslandCameraLineSystem::IdleIslandCameraLineSystem(Contexts& contexts)
    : ReactiveSystem(contexts, {GameMatcher::Position3, GameMatcher::IdleIslandUnlocked.AddedOrRemoved()}),
      _buildings(contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::IdleBuilding, GameMatcher::Position3))) {}

void IdleIslandCameraLineSystem::Execute(const GameEntities&) {
    // The right end reaches as far as the sign of the next island.
    constexpr float LeftMargin = 5, RightMargin = 7.5f;

    std::vector<float> places;
    for (GameEntity building : _buildings)
        if (_game.GetEntityWithIdleIsland(building.idleBuilding().IslandIndex).isIdleIslandUnlocked())
            places.push_back(building.position3().Value.x);
    // Min and max need at least one value. With no building to go by, the line runs from -5 to
    // 7.5.
    if (places.empty())
        places.push_back(0);
    _game.ReplaceIdleIslandCameraLine(std::ranges::min(places) - LeftMargin, std::ranges::max(places) + RightMargin);
}
