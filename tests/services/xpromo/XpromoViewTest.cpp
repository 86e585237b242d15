/*
 * Boots the app with promotion entries in its configuration and watches the tile in the main menu:
 * which titles it plays, when it hides and what a tap opens. The tile stays hidden in the first
 * session, so the tests quit and boot again before they look for it. Player flags are changed
 * while the app runs, and OpenMenu() then builds a new menu to show their effect.
 */
#include "app/canvas/ViewGameContextExtension.h"
#include "harness/AppTest.h"
#include "support/JournalLines.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

class XpromoViewTest : public AppTest {
protected:
    static constexpr const char* Entries = R"(Service Config:XpromoEntries=[
        {"Name": "Ourselves", "GooglePlayAppId": "org.plyfold.Plyfold", "VideoClip": "Sailing"},
        {"Name": "Little Sails", "GooglePlayAppId": "org.example.sails", "VideoClip": "Sailing"},
        {"Name": "Far Shores", "GooglePlayAppId": "org.example.shores", "VideoClip": "Sailing", "NonEuOnly": true}])";

    // Removes the open modals and waits for that to take effect before it creates the menu, so
    // that Titles() and CanTap() look at the new one.
    void OpenMenu() {
        for (const GameEntity modal : game().GetEntities(GameMatcher::TopModal))
            modal.isDestroyed(true);
        Wait(1);
        ViewGameContextExtension::CreateGameScreen(game(), "MainMenu");
        Wait(1.5);
    }

    /// The titles on the tile over the next few clips, each change once.
    std::vector<std::string> Titles() {
        std::vector<std::string> titles;
        // Takes seven readings a second apart. A title that stays up is noted once, but one that
        // returns after another is noted again, which makes a ring visible as A, B, A.
        for (int second = 0; second < 7; ++second, Wait(1))
            for (const char* name : {"Ourselves", "Little Sails", "Far Shores"})
                if (ShowsText(name) && (titles.empty() || titles.back() != name))
                    titles.push_back(name);
        return titles;
    }
};

} // namespace

TEST_F(XpromoViewTest, PlaysTheEntriesThatThePlayerMaySeeInARingAndOpensTheStore) {
    options.overrides = {Entries};
    BootBare();
    OpenMenu();
    EXPECT_FALSE(CanTap("Xpromo")) << "in the first session";

    Quit();
    BootBare();
    OpenMenu();
    Shot("xpromo");
    // Either entry may come first, but they have to alternate, and "Ourselves" may not turn up.
    EXPECT_THAT(Titles(), AnyOf(ElementsAre("Little Sails", "Far Shores", "Little Sails"),
                                ElementsAre("Far Shores", "Little Sails", "Far Shores")));

    app().isUserAffectedByGdpr(true);
    OpenMenu();
    // "Far Shores" is marked NonEuOnly and drops out. The one entry left may repeat, which still
    // reads as one title.
    EXPECT_THAT(Titles(), ElementsAre("Little Sails"));
    Tap("Xpromo");
    EXPECT_THAT(JournalLines("store"), ElementsAre(HasSubstr("org.example.sails")));

    app().areAdsDisabled(true);
    OpenMenu();
    EXPECT_FALSE(CanTap("Xpromo"));
}

TEST_F(XpromoViewTest, HidesWithNothingToPromote) {
    // The first session would hide the tile anyway, so the check needs a second one to mean
    // anything.
    BootBare();
    Quit();
    BootBare();
    OpenMenu();
    // Shows that the menu is up, so that a missing tile is not just a missing menu.
    EXPECT_TRUE(CanTap("PlayButton"));
    EXPECT_FALSE(CanTap("Xpromo"));

    // Entries that are all left out for this player are as good as none.
    Quit();
    options.overrides = {R"(Service Config:XpromoEntries=[
        {"Name": "Ourselves", "GooglePlayAppId": "org.plyfold.Plyfold", "VideoClip": "Sailing"},
        {"Name": "Far Shores", "GooglePlayAppId": "org.example.shores", "VideoClip": "Sailing", "NonEuOnly": true}])"};
    BootBare();
    app().isUserAffectedByGdpr(true);
    OpenMenu();
    Wait(1);
    EXPECT_TRUE(CanTap("PlayButton"));
    EXPECT_FALSE(CanTap("Xpromo"));
}
