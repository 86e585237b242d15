/*
 * Checks localization from three sides: the feature that turns the current language into loaded
 * texts, the shipped tables, and the error for a misspelt key in a template. Tests that need files
 * of their own write them to the test's folder and add that folder to the resources before
 * anything loads from it. A language change takes effect when the feature executes, so each test
 * step replaces the language first and executes next.
 */
#include "ui/text/Localization.h"

#include "model/Contexts.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/TextLabel.h"
#include "platform/scene/ScriptFields.h"
#include "platform/storage/Settings.h"
#include "platform/vendors/Device.h"
#include "support/ProcessTest.h"
#include "ui/text/LanguageUtil.h"
#include "ui/text/LocalizationFeature.h"
#include "ui/text/TextKey.h"

#include <regex>

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// Gives the template test a script with a single text key, so that a bad key is the only thing
// that can go wrong in it.
struct KeyHolder : Script {
    void Bind(Fields& fields) override { BIND(Key); }
    TextKey Key;
};

// A set, so that a translation may reorder or repeat placeholders but not drop or add one:
// "${level} of ${maxLevel}, ${level}" gives two entries.
std::set<std::string> PlaceholdersOf(const std::string& text) {
    static const std::regex placeholder(R"(\$\{\w+\})");
    return {std::sregex_token_iterator(text.begin(), text.end(), placeholder), {}};
}

} // namespace

REGISTER_SCRIPT(KeyHolder);

using LocalizationTest = ProcessTest;

TEST_F(LocalizationTest, FollowsTheDeviceAndThenEachChange) {
    WriteFile("text/Broken.txt", "no equals sign");
    Resources::AddFolder(folder());
    // The saved language differs from the device's on purpose: the German text expected below
    // shows that the device's wins at the start.
    Settings::SetString("Tessaro.Localization.Language", "French");
    Device::Instance().OverrideLocale("DE", "German");
    AppContext& app = Contexts::sharedInstance().app;
    LocalizationFeature feature(Contexts::sharedInstance());
    feature.Initialize();
    feature.Execute();
    EXPECT_EQ(app.localization().value->MainMenuPlayButton(), "Spielen");

    app.ReplaceLanguage("Broken");
    EXPECT_ANY_THROW(feature.Execute());
    // A table that fails to load leaves the previous texts in place.
    EXPECT_EQ(app.localization().value->MainMenuPlayButton(), "Spielen");

    // Thai is not among the implemented languages, so it shows the English text, yet the setting
    // below still keeps "Thai" and not the fallback.
    const std::pair<const char*, const char*> changes[] = {
        {"Thai", "Play"}, {"double-length", "Play Play"}, {"keys", "MainMenu.PlayButton"}, {"Spanish", "Jugar"}};
    for (const auto& [language, text] : changes) {
        app.ReplaceLanguage(language);
        feature.Execute();
        EXPECT_EQ(app.localization().value->MainMenuPlayButton(), text);
        EXPECT_EQ(Settings::GetString("Tessaro.Localization.Language"), language);
    }
}

TEST_F(LocalizationTest, EveryTableIsCompleteAndCanBeDrawn) {
    EXPECT_THAT(LanguageUtil::GetImplementedLanguages(), ElementsAre("French", "German", "Spanish", "English"));
    const Resource<TextTable> base = TextTable::Load("base");
    // Without this floor, an empty base table would let the loops below pass without checking a
    // thing.
    ASSERT_GE(base->keys().size(), 240u);
    TextLabel& label = SceneObject::Create<RectTransform>("Label").Add<TextLabel>();
    for (const char* name : {"base", "German", "French", "Spanish", "double-length"}) {
        const Resource<TextTable> table = TextTable::Load(name);
        // Stops the test on a difference, because the loop below dereferences what Find returns
        // for each key of the base.
        ASSERT_EQ(table->keys(), base->keys()) << name;
        for (const std::string& key : base->keys()) {
            const std::string text = *table->Find(key);
            EXPECT_EQ(PlaceholdersOf(text), PlaceholdersOf(*base->Find(key))) << name << " " << key;
            label.text(text);
            EXPECT_FALSE(text.empty() || label.hasMissingGlyphs()) << name << " " << key;
        }
    }
}

TEST_F(LocalizationTest, AnUnknownKeyInATemplateNamesItsFileAndLine) {
    // The valid key on the second line must pass, and the misspelt one on the third must be
    // reported with that line, not with the root's.
    WriteFile("templates/Keys.xml", "<Object>\n<KeyHolder Key='Settings.Title'/>\n"
                                    "<Object><KeyHolder Key='Settings.Titel'/></Object></Object>");
    Resources::AddFolder(folder());
    EXPECT_THAT([] { Resources::Load<Template>("Keys")->Instantiate(); },
                ThrowsMessage<std::exception>(AllOf(HasSubstr("Keys.xml:3"), HasSubstr("Settings.Titel"))));
}
