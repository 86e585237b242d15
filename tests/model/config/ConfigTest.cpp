/*
 * Loads config classes from JSON, lays remote values over them and checks both what is taken and
 * what is refused. The fixture registers its own folder as a resource folder, writes the given
 * JSON there as config/Sample.json and loads it by the name Sample. RemoteDictionary values then
 * reach a config in one of two ways: Apply takes a dictionary directly, while Update finds one in
 * the shared Contexts. Mistakes in authored JSON surface as an Error from Load; remote values that
 * cannot be used leave the setting alone and show up as entries in errorLines.
 */
#include "model/Contexts.h"
#include "model/config/AssetAppConfig.h"
#include "model/config/AssetIdleConfig.h"
#include "model/config/AssetPlyfoldConfig.h"
#include "model/config/AssetPlyfoldSkinsConfig.h"
#include "model/config/AssetThemesConfig.h"
#include "model/config/RemoteDictionary.h"
#include "model/config/TemplateChallengeConfig.h"
#include "model/config/TemplateCurrencyConfig.h"
#include "platform/core/Error.h"
#include "platform/mesh/Mesh.h"
#include "platform/mesh/MeshFile.h"
#include "platform/mesh/Picture.h"
#include "platform/resources/ConfigFiles.h"
#include "support/ProcessTest.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using testing::ThrowsMessage;

class ConfigTest : public ProcessTest {
protected:
    // The folder has to be known to Resources before a test body runs, since configs and the
    // resources they name are looked up by name only.
    ConfigTest() { Resources::AddFolder(folder()); }

    template <class Config>
    std::shared_ptr<Config> LoadConfig(std::string_view json) {
        // Each call writes the same file, so a later call in a test replaces the JSON of an
        // earlier one.
        WriteFile("config/Sample.json", json);
        return Config::Load("Sample");
    }

    template <class Config>
    void ExpectRefused(std::string_view json, const std::string& message) {
        // The load runs inside a lambda because ThrowsMessage has to make the call itself to catch
        // the error. The message need only contain the given fragment, and the JSON is printed on
        // failure to tell several calls in one test apart.
        EXPECT_THAT([&] { LoadConfig<Config>(json); }, ThrowsMessage<Error>(HasSubstr(message))) << json;
    }
};

TEST_F(ConfigTest, EachLoadStartsFromTheAuthoredValues) {
    const auto first = LoadConfig<AssetAppConfig>(
        R"({"AdFreeSeconds": 45, "ABTest": "default", "ReferenceResolution": [1080, 1920]})");
    // Apply changes this instance alone: first goes from 45 to 30, while a config loaded
    // afterwards still has the authored 45.
    first->Apply(*RemoteDictionary::Parse(R"({"App.AdFreeSeconds": 30})"));
    const auto second = AssetAppConfig::Load("Sample");

    EXPECT_EQ(first->AdFreeSeconds(), 30);
    EXPECT_EQ(second->AdFreeSeconds(), 45);
    EXPECT_EQ(second->ABTest(), "default");
    EXPECT_EQ(second->ReferenceResolution(), Vector2(1080, 1920));
    // A property the JSON leaves out keeps its default.
    EXPECT_EQ(second->AdFreeSkips(), 0);
    // A name without a config gives null and does not throw, unlike a config that exists but holds
    // a mistake.
    EXPECT_EQ(AssetAppConfig::Load("No Such Config"), nullptr);
}

TEST_F(ConfigTest, MistakesNameTheFileAndLine) {
    ExpectRefused<AssetAppConfig>("{\n\"AdFreeSkips\": 1,\n\"AdFreeSecond\": 2}", "Sample.json:3");
    ExpectRefused<AssetIdleConfig>("{\n\"SfxLevelUp\": \"No Such Sound\"}", "Sample.json:2");
    ExpectRefused<AssetThemesConfig>(R"({"Themes": [{"Id": "Dark"}]})", "Default");
}

TEST_F(ConfigTest, NamesResolveToResources) {
    const auto config = LoadConfig<AssetPlyfoldConfig>(
        R"({"LevelTextures": ["Levels/Challenge/025"], "WinSound": "Coin", "EatSound": ""})");
    // The resource is asked for by the same name, so the config must hold just what Resources
    // hands out for it.
    EXPECT_EQ(config->LevelTextures().at(0), Resources::Load<Picture>("Levels/Challenge/025"));
    EXPECT_NE(config->WinSound(), nullptr);
    EXPECT_EQ(config->EatSound(), nullptr);
}

TEST_F(ConfigTest, AnIngredientsMeshesAreFoundAtLoadAndReadAtTheirFirstUse) {
    // Whole.mesh is a single triangle that can be read; Broken.mesh exists but holds plain text.
    // The difference shows which mistakes are found at load and which at first use. The configs
    // write Models/ for the folder models/, so the lookup has to bridge that difference in case.
    std::filesystem::create_directories(folder() / "models");
    WriteMeshFile(Mesh{.vertices = {{}, {}, {}}, .indices = {0, 1, 2}}, folder() / "models/Whole.mesh");
    WriteFile("models/Broken.mesh", "no mesh");
    ExpectRefused<AssetPlyfoldSkinsConfig>(
        "{\"IngredientSkins\": [{\"Id\": \"A\",\n\"Meshes\": [\"Models/Nowhere\"]}]}", "Sample.json:2");

    // Loading succeeds although skin B names the broken mesh, because at load a mesh file need
    // only exist.
    const auto config = LoadConfig<AssetPlyfoldSkinsConfig>(
        R"({"IngredientSkins": [{"Id": "A", "Meshes": ["Models/Whole"]}, {"Id": "B", "Meshes": ["Models/Whole", "Models/Broken"]}]})");
    EXPECT_THAT(config->IngredientSkins().at(0)->Meshes(), ElementsAre(Resources::Load<Mesh>("Models/Whole")));
    const auto& broken = *config->IngredientSkins().at(1);
    // The second use must throw like the first: a failed read may not leave an empty or partial
    // list behind that later passes for the result.
    for (int use = 0; use < 2; ++use)
        EXPECT_THAT([&] { broken.Meshes(); }, ThrowsMessage<Error>(HasSubstr("Broken.mesh: is not a whole mesh")));
}

TEST_F(ConfigTest, ReadsNestedRecords) {
    const auto themes = LoadConfig<AssetThemesConfig>(
        R"({"Themes": [{"Id": "Default", "Button": {"UpColor": "#FF0000", "LabelStyle": "ButtonText"}}]})");
    EXPECT_EQ(themes->Themes().at(0)->Button().UpColor, Color::Red);
    EXPECT_EQ(themes->Themes().at(0)->Button().LabelStyle, UiLabelStyle::ButtonText);

    const auto skins = LoadConfig<AssetPlyfoldSkinsConfig>(R"({
        "IngredientSkins": [{"Id": "Bread"}, {"Id": "Cheese", "SkinId": 1, "UnlockType": "Progress"}],
        "SkinPages": [{"Skins": {"SkinIds": ["Cheese"]}}]})");
    // GetSkins has to yield the very entry of IngredientSkins. Pages refer to a skin by its text
    // Id, here Cheese, and not by the numeric SkinId.
    EXPECT_EQ(skins->GetSkins().at(1), skins->IngredientSkins().at(1));
    EXPECT_EQ(skins->GetSkins().at(1)->UnlockType, SkinUnlockType::Progress);
    EXPECT_EQ(skins->IngredientSkins().at(1)->SkinId, 1);
    EXPECT_THAT(skins->SkinPages().at(0).Skins.SkinIds, ElementsAre("Cheese"));
}

TEST_F(ConfigTest, AnIdleConfigThatCannotBePlayedNamesItsField) {
    // A sample that just passes validation, with two entries in each list that the cases below
    // shorten. It is loaded once unchanged, so that a later refusal can only come from the one
    // property overridden.
    constexpr std::string_view Sound = R"({
        "IdleIslands": [{"Areas": [{"Buildings": [{"Levels": [{}, {}]}]}, {}]}, {"UnlockType": "ComingSoon"}],
        "ExperienceBase": [10], "IslandMultiplier": [1, 2], "AreaMultiplier": [1, 2], "BuildingExp": [1, 2],
        "IdleCooldownInSeconds": [5, 5], "LevelMultiplierStart": [{"Multiplier": [1, 2]}, {}]})";
    EXPECT_EQ(LoadConfig<AssetIdleConfig>(Sound)->IdleIslands().at(1).UnlockType, IdleIslandUnlockType::ComingSoon);

    // Each case spoils one property: an empty list, a zero in the experience, one entry where the
    // sample has two, a Multiplier list that is too short, or islands replaced by one whose area
    // has a decoration but no buildings.
    const std::pair<std::string, std::string> faults[] = {
        {"ExperienceBase", "[]"},
        {"ExperienceBase", "[10, 0]"},
        {"IslandMultiplier", "[1]"},
        {"AreaMultiplier", "[1]"},
        {"BuildingExp", "[1]"},
        {"IdleCooldownInSeconds", "[5]"},
        {"LevelMultiplierStart", R"([{"Multiplier": [1, 2]}])"},
        {"LevelMultiplierStart", R"([{"Multiplier": [1]}, {}])"},
        {"IdleIslands", R"([{"Areas": [{"Decorations": [{}]}]}])"},
    };
    for (const auto& [property, value] : faults) {
        // Every case starts from a fresh process state so that overrides do not pile up. The
        // folder is registered again after the restart, and the override is in place before the
        // load that it must affect. The first case reads Sample:ExperienceBase=[] and the error
        // has to mention ExperienceBase.
        RestartProcess();
        Resources::AddFolder(folder());
        ConfigFiles::Override(fmt::format("Sample:{}={}", property, value));
        ExpectRefused<AssetIdleConfig>(Sound, property);
    }
}

TEST_F(ConfigTest, RemoteValuesAreTakenOnlyInTheirOwnType) {
    const auto app = LoadConfig<AssetAppConfig>(
        R"({"TargetFrameRate": 60, "AdFreeSeconds": 45, "ABTest": "default", "ABGroup": "a", "ConsentAlertLevel": 7})");
    app->Apply(*RemoteDictionary::Parse(R"({
        "App.AdFreeSeconds": 30.0, "App.UseReachability": "true", "App.ABGroup": ["b"], "App.ConsentAlertLevel": null,
        "App.AdFreeSkips": 4294967297, "App.FirstAdFreeSeconds": -1, "App.ConsentAlertShowBeforeAd": true,
        "App.ABTest": null, "App.TargetFrameRate": 30})"));

    // 30.0 is written as a fraction and so is not taken for a whole number; 45 stays. Likewise the
    // text "true" is no bool, a list is no text and null is no number.
    EXPECT_EQ(app->AdFreeSeconds(), 45);
    EXPECT_FALSE(app->UseReachability());
    EXPECT_EQ(app->ABGroup(), "a");
    EXPECT_EQ(app->ConsentAlertLevel(), 7);
    EXPECT_THAT(errorLines, Contains(StartsWith("adFreeSeconds ")));

    // Whole numbers keep their low 32 bits: 4294967297 is 2^32 + 1 and arrives as 1.
    EXPECT_EQ(app->AdFreeSkips(), 1);
    EXPECT_EQ(app->FirstAdFreeSeconds(), -1);
    EXPECT_TRUE(app->ConsentAlertShowBeforeAd());
    // For a text, null counts as a value: it empties the setting and logs nothing. Log entries
    // begin with the field name in a lower first letter, hence aBTest.
    EXPECT_EQ(app->ABTest(), "");
    EXPECT_THAT(errorLines, Not(Contains(StartsWith("aBTest "))));
    // The remote 30 has the right type but is not taken, as this setting stays with the authored
    // value.
    EXPECT_EQ(app->TargetFrameRate(), 60);
}

TEST_F(ConfigTest, RemoteNumbersBeyondAFloatAreRefusedAsFloats) {
    // All three numbers fit a double, so parsing succeeds and the range is checked only when a
    // float is read. The largest float is about 3.403e38, which 3.4e38 stays below and -1e39
    // exceeds in size.
    const auto values = RemoteDictionary::Parse(R"({"Huge": 1e300, "Below": -1e39, "Largest": 3.4e38})");
    float setting = 2;
    EXPECT_FALSE(values->Read("Huge", setting));
    EXPECT_FALSE(values->Read("Below", setting));
    EXPECT_EQ(setting, 2);
    EXPECT_TRUE(values->Read("Largest", setting));
    EXPECT_EQ(setting, 3.4e38f);
}

TEST_F(ConfigTest, UpdateReadsTheContextAndLogsEachMissingKey) {
    TemplateCurrencyConfig currency;
    const auto values = RemoteDictionary::Parse(R"({"Currency.CurrencyMultiplierLevelStart": 4})");
    // Update takes no argument and reads the dictionary from the shared hub, so it must be set
    // there first.
    Contexts::sharedInstance().config.SetRemoteConfig(std::make_shared<RemoteDictionary>(*values));
    currency.Update();

    EXPECT_EQ(currency.CurrencyMultiplierLevelStart(), 4);
    // Exactly the two absent keys are logged, in this order; the key that was found adds no entry.
    EXPECT_THAT(errorLines, ElementsAre("currencyMultiplier could not be loaded from Firebase. Did you update "
                                        "RemoteConfig in the Firebase dashboard?",
                                        StartsWith("currencyMultiplierLevelInterval ")));
}

TEST_F(ConfigTest, TheChallengeListsStayLocalAndTheirRemoteTextsAreKeptAsTheyCame) {
    const auto challenge = LoadConfig<TemplateChallengeConfig>(R"({"Rewards": [80, 90], "CostIncrement": 5})");
    challenge->Apply(*RemoteDictionary::Parse(R"({
        "Challenge.Rewards": [1, 2], "Challenge.RemoteRewards": "[1, 2]", "Challenge.RewardIncrement": 7,
        "Challenge.CostIncrement": "6", "Challenge.RemoteCosts": "not, parsed"})"));

    // The remote list [1, 2] is ignored without a log entry, whereas RemoteRewards keeps its text
    // unparsed, brackets included.
    EXPECT_THAT(challenge->Rewards(), ElementsAre(80, 90));
    EXPECT_EQ(challenge->RemoteRewards(), "[1, 2]");
    EXPECT_EQ(challenge->RemoteCosts(), "not, parsed");
    EXPECT_EQ(challenge->RewardIncrement(), 7);
    // The remote "6" is a text, so the authored 5 stays and costIncrement is logged along with the
    // keys that are absent.
    EXPECT_EQ(challenge->CostIncrement(), 5);
    EXPECT_THAT(errorLines, ElementsAre(StartsWith("levelIncrement could not be loaded from Firebase."),
                                        StartsWith("costIncrement "), StartsWith("endLevelIncrement "),
                                        StartsWith("endCostIncrement "), StartsWith("endRewardIncrement "),
                                        StartsWith("remoteUnlockLevels ")));
}

TEST_F(ConfigTest, OnlyAJsonObjectIsARemoteDictionary) {
    // Some of these are valid JSON but no object, one is cut short, 1e999 is too large for a
    // double and the byte 0xff cannot occur in UTF-8. Each gives a false result and not an
    // exception.
    for (const char* text : {"", "[]", "3", "null", "{", "{\"a\": 1e999}", "\xff"})
        EXPECT_FALSE(RemoteDictionary::Parse(text)) << text;
    EXPECT_TRUE(RemoteDictionary::Parse("{}"));
}
