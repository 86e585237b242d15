/*
 * Prepares a small island world and moves the game in and out of it. The world's files have to be
 * written before the game boots. Opening and closing are requested by creating a flagged entity,
 * followed by a fixed wait for the scene to settle.
 */
#include "harness/IdleTest.h"

void IdleTest::UseSmallWorld() {
    WriteAsset("scenes/Idle World Scene.xml", R"(<Scene><Object name="Sea"/></Scene>)");
    // Each "Levels" list has one entry more than the levels a structure can rise by, so five
    // entries make a building of 4 levels.
    WriteAsset("config/Idle Config.json", R"({
        "MinLevelForIdleWorld": 8,
        "IdleIslands": [
            {"Areas": [{"Buildings": [{"Levels": [{}, {}, {}, {}, {}]}, {"Levels": [{}, {}]}],
                        "Decorations": [{"Levels": [{}, {}, {}]}], "IslandUpgrades": [{"Levels": [{}, {}, {}]}]},
                       {"Buildings": [{"Levels": [{}, {}, {}]}]}]},
            {"UnlockAmountRequired": 10,
             "Areas": [{"Buildings": [{"Levels": [{}, {}, {}]}], "Decorations": [{"Levels": [{}, {}, {}]}]}]},
            {"UnlockType": "ComingSoon"}],
        "IdleCooldownInSeconds": [120, 30], "CollectAllMultiplier": 3,
        "BaseValue": 10, "Difficulty": 0.25, "LevelMultiplierStart": [{"Multiplier": [1, 8]}, {"Multiplier": [40]}, {}],
        "AreaMultiplier": [0.25, 10], "IslandMultiplier": [1, 4, 1],
        "ExperienceBase": [20, 5, 100], "BuildingExp": [10, 15], "DecorationExp": 25})");
}

void IdleTest::BootIntoLevel() {
    Boot();
    Tap("PlayButton");
    Wait(SettleSeconds);
}

void IdleTest::OpenWorld() {
    game().CreateEntity().isIdleOpenWorld(true);
    Wait(SettleSeconds);
}

void IdleTest::CloseWorld() {
    game().CreateEntity().isIdleCloseWorld(true);
    Wait(SettleSeconds);
}

void IdleTest::WatchVideo(double seconds) {
    // The time is counted from when the driver reports the ad, so a slow start does not shorten
    // the viewing.
    WaitUntil([&] { return Send("screen")["ad"].get<bool>(); }, "a video");
    Wait(seconds);
    Tap("Close");
    Wait(SettleSeconds);
}
