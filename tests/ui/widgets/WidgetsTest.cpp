/*
 * Drives the widgets through templates shown in a booted but bare interface, and checks what they
 * do with clicks, themes, languages, links and the safe area. Some tests call a widget's pointer
 * handlers directly, others send taps and drags through the harness at a point on the screen.
 * Changes to the app's state or the theme reach the widgets in later frames, so the tests run
 * frames before they look.
 */
#include "harness/UiTest.h"
#include "model/config/TemplateThemeConfig.h"
#include "platform/storage/Settings.h"
#include "support/JournalLines.h"
#include "ui/themes/ThemeSystems.h"
#include "ui/widgets/UiBackground.h"
#include "ui/widgets/UiBottomUiButton.h"
#include "ui/widgets/UiButton.h"
#include "ui/widgets/UiSwitch.h"

namespace {

class WidgetsTest : public UiTest {
protected:
    // The save must be seeded before the boot, which reads it. Every test here thus starts from a
    // saved theme that does not exist, and so from the default one.
    WidgetsTest() {
        SeedSave({{ThemeUserDataSystem::Key, std::string("Gone")}});
        BootBare();
    }

    static const IThemeConfig& theme() { return config().theme(); }

    // The new config is filled before it replaces the current one, so that no widget sees a
    // half-read theme.
    static void UseTheme(std::string_view json) {
        const auto other = std::make_shared<TemplateThemeConfig>();
        const Value record = Value::ParseJson(json, "theme");
        Fields fields(record);
        other->Bind(fields);
        config().ReplaceThemeConfig(other);
    }

    /// The pitches of the sounds that a click on `button` asks for.
    static std::vector<float> Click(UiButtonBase& button) {
        // Calls the handlers in the order of a real click, but directly, so whether a pointer
        // could reach the button plays no part.
        button.OnPointerDown({});
        button.OnPointerUp({});
        button.OnPointerClick({});
        std::vector<float> pitches;
        for (AudioEntity sound : audio().GetEntities(AudioMatcher::Audio)) {
            // A sound without a pitch of its own counts as 1. Each is destroyed once noted, so
            // that the next click reports only its own.
            pitches.push_back(sound.hasPitch() ? sound.pitch().Value : 1);
            sound.Destroy();
        }
        return pitches;
    }

    Scope _owner;
};

TEST_F(WidgetsTest, AnUnknownSavedThemeBecomesTheDefaultAndSaysSo) {
    // The constructor has already done the work: the default is in use and also written back over
    // the unknown id.
    EXPECT_EQ(theme().Id(), "Default");
    EXPECT_EQ(Settings::GetString(ThemeUserDataSystem::Key), "Default");
    EXPECT_THAT(logLines, testing::Contains(R"(The saved Tessaro.Theme.Id is "Gone", which counts as "Default".)"));
}

TEST_F(WidgetsTest, AButtonRespondsOnlyWhenListenedToInteractableAndEnabled) {
    Show(R"(<Element name="Group"><UiElement/><Include template="PrimaryButton" name="Go"/></Element>)");
    UiButton& button = On<UiButton>("Go");
    const UiButtonStyleContent& style = theme().Button();
    // No one listens yet, so the click makes no sound.
    EXPECT_TRUE(Click(button).empty());

    int clicks = 0;
    button.AddClickListener(_owner, [&] { ++clicks; });
    // One click asks for two sounds, the first at the plain pitch and the second at the style's.
    EXPECT_EQ(Click(button), (std::vector<float>{1, style.Pitch}));

    button.IsInteractable = false;
    EXPECT_TRUE(Click(button).empty());
    // A button that is not interactable keeps its normal colour; only disabling, here through the
    // group above it, gives the disabled one.
    EXPECT_EQ(button.Image->Color(), style.UpColor);

    button.IsInteractable = true;
    On<UiElement>("Group").IsEnabled(false);
    EXPECT_TRUE(Click(button).empty());
    EXPECT_EQ(button.Image->Color(), style.DisabledColor);
    // Only the one click made while the button was responsive has reached the listener.
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, AButtonComesUpEvenWhenItStopsRespondingUnderTheFinger) {
    Show(R"(<Include template="BottomBarButton" name="Help"/>)");
    UiBottomUiButton& button = On<UiBottomUiButton>("Help");
    button.AddClickListener(_owner, [] {});
    Send("press {}", PointOf("Help"));
    EXPECT_EQ(button.CanvasGroup->alpha(), theme().BottomUiButton().AlphaOnPress);
    // Takes away the only listener while the finger is still down. The button no longer responds
    // to clicks, but the release must still undo the pressed look, or it would stay faded.
    _owner.Reset();
    Send("release");
    Wait(SettleSeconds);
    EXPECT_EQ(button.CanvasGroup->alpha(), 1);
    EXPECT_EQ(Named("Body").transform().localScale(), Vector3(1));
}

TEST_F(WidgetsTest, AnObjectWithoutAnElementBreaksTheChainOfDisabling) {
    // "Chained" has an element at each level up to the disabled root. The parent of "Apart" has
    // none, so the search upwards ends there and the root's state does not reach it.
    Show(R"(<Element name="Root"><UiElement isEnabled="false"/>
              <Element><UiElement/><Element name="Chained"><UiElement/></Element></Element>
              <Element><Element name="Apart"><UiElement/></Element></Element>
            </Element>)");
    EXPECT_FALSE(On<UiElement>("Chained").IsEnabledInHierarchy());
    EXPECT_TRUE(On<UiElement>("Apart").IsEnabledInHierarchy());
}

TEST_F(WidgetsTest, ASwitchTogglesOnceForAClickOrAPressThatSlidesOff) {
    Show(R"(<Include template="Switch" name="Toggle"/>)");
    UiSwitch& toggle = On<UiSwitch>("Toggle");
    std::vector<bool> heard;
    toggle.AddToggleListener(_owner, [&](UiSwitch& changed) { heard.push_back(changed.IsToggled()); });

    // The switch starts out on, so this tap turns it off.
    Send("tap {}", PointOf("Toggle"));
    Wait(SettleSeconds);
    EXPECT_EQ(On<RectTransform>("Knob").anchoredPosition(), toggle.ToggleOffPosition);
    EXPECT_EQ(toggle.Inner->Color(), theme().SwitchInnerOffColor());
    // The press begins on the switch and ends elsewhere, which turns it on again. The tap after
    // disabling must change nothing, hence two entries in all, and the colour for disabled but on.
    Send("drag {} 500 900", PointOf("Toggle"));
    toggle.UiElement().IsEnabled(false);
    Send("tap {}", PointOf("Toggle"));
    Wait(SettleSeconds);
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
    EXPECT_EQ(toggle.Inner->Color(), theme().SwitchInnerDisabledOnColor());
}

TEST_F(WidgetsTest, LabelsFollowTheLanguageAndTheThemeEvenAfterBeingHidden) {
    Show(R"(<Include template="Label" name="Shown" key="Settings.Title"/>
            <Include template="Label" name="Hidden" key="Settings.Title"/>
            <Include template="Text" name="Own" text="42" color="#00F"/>)");
    // The label is inactive while both language and theme change, so it has to catch up when it is
    // shown again.
    Named("Hidden").SetActive(false);
    app().ReplaceLanguage("German");
    UseTheme(R"({"Copy": {"Color": "#F00", "MaxSize": 50}})");
    RunFrames();
    Named("Hidden").SetActive(true);
    for (const char* name : {"Shown", "Hidden"}) {
        EXPECT_EQ(On<UiLabel>(name).Text(), "Einstellungen");
        EXPECT_EQ(On<UiLabel>(name).Color(), Color::Red);
    }
    // A text and a colour given in the template hold against both changes.
    EXPECT_EQ(On<UiLabel>("Own").Text(), "42");
    EXPECT_EQ(On<UiLabel>("Own").Color(), (Color{0, 0, 1}));
}

TEST_F(WidgetsTest, ALanguagesFontReachesLabelsOutsideTheTheme) {
    UseTheme(R"({"FontOverwrite": [{"Language": "German", "Font": "Rounded"}]})");
    Show(R"(<Include template="Text" name="Own" key="Settings.Title"/>)");
    // The order matters: French has no font in the theme, so coming after German it shows that the
    // overwriting font is also taken off again.
    for (const auto [language, overwritten] : {std::pair{"German", true}, {"French", false}}) {
        app().ReplaceLanguage(language);
        RunFrames();
        EXPECT_EQ(On<TextLabel>("Own").font() != nullptr, overwritten) << language;
    }
}

TEST_F(WidgetsTest, AButtonsLabelShrinksToFitAndTheCheckOfTextsSeesWhatCannot) {
    Show(R"(<Include template="PrimaryButton" text="Donaudampfschifffahrt"/>)");
    EXPECT_EQ(UnfitTexts(), std::vector<std::string>());
    Show(
        R"(<Include template="Label" size="90 40" text="Donaudampfschifffahrt"/><Include template="Label" text="&#x65E5;"/>)");
    // The first label is too small for its word even when shrunk; the second holds a Japanese
    // character.
    EXPECT_EQ(UnfitTexts().size(), 2u);
}

TEST_F(WidgetsTest, OnlyAClickOnALinkOpensIt) {
    Show(
        R"(<Include template="Label" name="Terms" size="900 200" text="&lt;link=&quot;https://plyfold.example/terms&quot;&gt;Terms&lt;/link&gt;">
              <TextLabel raycastTarget="true"/><OnPointerClickHandler/><UiLabelLink/>
            </Include>)");
    // This tap misses the link, so no address may be opened.
    Send("tap 60 480");
    EXPECT_TRUE(JournalLines("url").empty());
    Send("tap {}", PointOf("Terms"));
    // Stops here if nothing was opened, as the next line reads the first entry.
    ASSERT_EQ(JournalLines("url").size(), 1u);
    EXPECT_NE(JournalLines("url")[0].find("plyfold.example/terms"), std::string::npos);
}

TEST_F(WidgetsTest, ALocalizedImageFallsBackOnThePlainName) {
    Show(
        R"(<Element name="Sign"><Image/><UiLocalizableImage localizeImageKey="MainMenu.DefaultLogo.SpritePath"/></Element>)");
    EXPECT_EQ(On<Image>("Sign").sprite(), Resources::Load<Sprite>("Logo"));
    // Needed beside the comparison, which would also hold if both sprites were null.
    EXPECT_NE(On<Image>("Sign").sprite(), nullptr);
}

TEST_F(WidgetsTest, ABackgroundCoversTheUnsafeStripsAndABannerKeepsItsRoomWhileAdsAreOn) {
    Show(
        R"(<Include template="Backdrop" name="Sky"/><Element name="Banner" height="1"><Image/><UiImage/><UiBanner/></Element>)");
    app().ReplaceSafeArea(90, 30, 0, 0);
    RunFrames(2);
    const Rect sky = On<RectTransform>("Sky").worldRect();
    // The backdrop still spans the whole screen, to within a pixel, although the safe area leaves
    // out strips of 90 and 30.
    EXPECT_NEAR(sky.min().y, 0, 1);
    EXPECT_NEAR(sky.max().y, static_cast<float>(options.height), 1);
    // The template asks for a height of 1, so the 150 shows that the banner sets its own.
    EXPECT_NEAR(On<RectTransform>("Banner").worldRect().size().y, 150, 1);

    app().areAdsDisabled(true);
    RunFrames();
    // With ads turned off, the banner deactivates its whole object and so gives up its room.
    EXPECT_FALSE(Named("Banner").activeSelf());
}

} // namespace
