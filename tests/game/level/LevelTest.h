#pragma once

#include "game/level/LevelService.h"
#include "harness/AppTest.h"
#include "platform/storage/Settings.h"

/// The real game with only normal levels, which the test ends by their flags. The popups that follow are empty.
class LevelTest : public AppTest {
protected:
    LevelTest() {
        options.overrides = {"Plyfold Config:ChallengeStart=100000", "Plyfold Config:StartStackLevel=100000",
                             "Plyfold Config:KeySpawnStart=100000"};
        for (const char* popup :
             {"Plyfold LevelCompletePopup", "Plyfold LevelComplete1CtaPopup", "Plyfold ChallengeCompletePopup",
              "Plyfold StackingLevelCompletePopup", "Plyfold LevelFailPopup", "Plyfold ChallengeFailPopup",
              "ChestUnlockPopup", "IngredientUnlockPopup", "ChestsPopup", "Plyfold LevelCompleteSkinPopup"})
            WriteAsset(fmt::format("templates/{}.xml", popup), "<Element><ModalEngineView/></Element>");
    }

    /// Starts the app, and leaves the main menu.
    void Play() {
        Boot();
        Tap("PlayButton");
        WaitUntil([this] { return Modals().empty(); }, "the menu to close");
        RunFrames(2);
    }

    void GoTo(int32_t level) {
        LevelService::StartLevel(level);
        RunFrames(2);
    }

    void Win() {
        game().isLevelComplete(true);
        RunFrames();
    }

    /// Waits out any level end's delay, and gives the popups that it opened, which are closed again.
    std::vector<std::string> TakePopups() {
        Wait(2);
        const std::vector<std::string> popups = Modals();
        for (GameEntity modal : game().GetEntities(GameMatcher::Modal))
            modal.isDestroyed(true);
        RunFrames(2);
        return popups;
    }
};
