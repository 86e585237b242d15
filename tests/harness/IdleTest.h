#pragma once

#include "harness/UiTest.h"

/// The game, with helps for its islands.
class IdleTest : public UiTest {
protected:
    static GameEntity Area(int island, int area) { return game().GetEntityWithIdleArea(island, area); }
    static GameEntity Building(int island, int area, int index = 0) {
        return game().GetEntityWithIdleBuilding(island, area, index);
    }
    static GameEntity Decoration(int island, int area) { return game().GetEntityWithIdleDecoration(island, area, 0); }
    static GameEntity Upgrade(int island, int area) { return game().GetEntityWithIdleIslandUpgrade(island, area, 0); }
    static int LevelOf(GameEntity structure) { return structure.idleStructureLevel().Value; }
    static int Coins() { return game().currency().Value; }

    /// Before the start: puts a world with small numbers and an empty scene in place of the real one.
    ///
    ///     island 0            area 0: buildings of 4 levels and of 1, a decoration and an upgrade of 2; waits 120 s
    ///                         area 1: a building of 2; waits 30 s
    ///     island 1, level 10  area 0: a building and a decoration of 2
    ///     island 2            coming soon
    void UseSmallWorld();

    /// Starts the game, and leaves its main menu.
    void BootIntoLevel();
    /// Each waits for the scene.
    void OpenWorld();
    void CloseWorld();
    /// Waits for a video to start, and closes it after so long. It pays after 3 seconds.
    void WatchVideo(double seconds = 4);
};
