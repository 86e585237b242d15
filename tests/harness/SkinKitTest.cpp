/*
 * Builds a small set of skins that covers several ways of unlocking, and feeds it to the game as
 * configuration and templates. One table drives it: each row becomes a skin record, a cell
 * template file and the entry that ties its unlock type to that template. The constructor does all
 * this before a start, since the game reads assets and overrides from the options it is started
 * with.
 */
#include "harness/SkinKitTest.h"

#include <fmt/ranges.h>

namespace {

struct KitSkin {
    const char *id, *unlockType;
    int unlockOrder;
    const char* cellScript;
};

// The order of rows matters: a row's index becomes its SkinId, and the first row alone is unlocked
// by default.
constexpr KitSkin KitSkins[] = {
    {"Own", "Money", 0, "SkinSelectionBase"},
    {"Bought", "Buy", 300, "SkinSelectionBuyUnlockView"},
    {"Social", "Instagram", 0, "SkinSelectionInstagramUnlockView"},
    {"Fifth", "Level", 5, "SkinSelectionLevelUnlockView"},
    {"Hour", "Time", 3900, "SkinSelectionTimeUnlockView"},
    {"First", "Progress", 1, R"(SkinSelectionProgressUnlockView ShowObjects="Lock")"},
    {"Second", "Progress", 2, R"(SkinSelectionProgressUnlockView ShowObjects="Lock")"},
    {"Video", "Rewarded", 0, R"(SkinSelectionRewardedUnlockView ShowObjects="Lock")"},
};

// This is a format string whose single pair of braces takes the row's `cellScript`, attributes
// included. Any other brace added here would have to be doubled.
constexpr const char* KitCell = R"(<Element size="219 264">
  <{} Button="Tile" view="."/><SkinSelectionView Icon="Picture" Animations="New"/>
  <Include template="LightButton" name="Tile" size="219 264"/>
  <Element name="Picture"><Image raycastTarget="false"/></Element>
  <Element name="Selected"/><Element name="Lock"/><Element name="New"><UiPulse/></Element>
  <Element name="RotatorImage" active="false"><CanvasGroup alpha="0"/></Element>
  <Include template="GoldButton" name="BuyButton" size="219 60" anchor="bottom"/>
  <Include template="Label" name="CostLabel"/><Include template="Label" name="levelText"/>
  <Include template="Label" name="remainingTime"/>
</Element>)";

constexpr const char* KitSkinProgress = R"(<Element size="600">
  <SkinProgressView ButtonLabel="GetSkinButton/Label" ProgressTextCanvasGroup="ProgressText"/>
  <Element name="ImageGroup" size="200" anchor="top">
    <Element name="Flare"/><Include template="Picture" name="Frame"/><Include template="Picture" name="Icon"/>
  </Element>
  <Include template="Picture" name="Fill" height="40"/>
  <Include template="Label" name="ProgressText"><CanvasGroup/></Include>
  <Element name="ShowOnComplete">
    <CanvasGroup/>
    <Include template="VideoButton" name="GetSkinButton" position="0 -100"/>
    <Include template="SubtleButton" name="LoseSkinButton" position="0 -260"/>
  </Element>
</Element>)";

} // namespace

SkinKitTest::SkinKitTest() {
    std::vector<std::string> records, cells;
    for (const KitSkin& skin : KitSkins) {
        // Both `records.size()` and `records.empty()` are read before the push, so "Own" gets
        // SkinId 0 and true, "Bought" 1 and false, and so on up to "Video" with 7.
        records.push_back(fmt::format(
            R"({{"Id": "{}", "SkinId": {}, "UnlockType": "{}", "UnlockOrder": {}, "UnlockedByDefault": {},
                 "LocalizedName": "Ingredient.Bread", "Icon": "Icons/Star", "Meshes": ["Models/Ingredients/Bread"]}})",
            skin.id, records.size(), skin.unlockType, skin.unlockOrder, records.empty()));
        // For "Buy" this gives {"Type": "Buy", "base": "BuyCell"}, which must match the file name
        // written next. "First" and "Second" share the type Progress and so one file, which works
        // because their `cellScript` is the same; rows of one type must keep it so.
        cells.push_back(fmt::format(R"({{"Type": "{0}", "base": "{0}Cell"}})", skin.unlockType));
        WriteAsset(fmt::format("templates/{}Cell.xml", skin.unlockType), fmt::format(KitCell, skin.cellScript));
    }
    WriteAsset("templates/SkinProgress.xml", KitSkinProgress);
    Set("Plyfold SkinsConfig:IngredientSkins", fmt::format("[{}]", fmt::join(records, ",")));
    Set("Plyfold SkinConfig:SelectionTemplates", fmt::format("[{}]", fmt::join(cells, ",")));
    // Pages name skins by Id, not by SkinId. The last page repeats "Own" from the first and lists
    // "Nobody", an Id that no row has.
    Set("Plyfold SkinsConfig:SkinPages", R"([
        {"LocalizedName": "Settings.Title", "Skins": {"SkinIds": ["Own", "Bought", "Social", "Fifth", "Hour"]}},
        {"LocalizedName": "SkinType.Ingredient", "Skins": {"SkinIds": ["First", "Second", "Video"]}},
        {"LocalizedName": "Settings.Title", "Skins": {"SkinIds": ["Own", "Nobody"]}}])");
}

// Closes the video as soon as its close button can be tapped, with no wait for it to play through,
// and returns once the ad is gone.
void SkinKitTest::AbandonVideo(std::string_view button) {
    Tap(button);
    Tap("Close");
    WaitUntil([] { return !app().isShowingAd(); }, "the video's end");
}
