// Finds the screens and popups by their names, so a new one is covered as soon as it is there. What a screen shows only
// in the course of play is for its own test, with `UnfitTexts`.
#include "harness/UiTest.h"
#include "platform/resources/Resources.h"

namespace {

struct Display {
    int width, height;
};

class ScreenTextsTest : public UiTest, public testing::WithParamInterface<std::tuple<const char*, Display>> {
protected:
    static std::vector<std::string> ModalTemplates() {
        std::vector<std::string> names;
        for (const std::filesystem::path file : Resources::List("templates", ".xml"))
            if (const std::string name = file.filename(); name.ends_with("Popup") || name.ends_with("Screen") ||
                                                          name.ends_with("Menu") ||
                                                          name.starts_with("ConsentAlertPrePopup"))
                names.push_back(name);
        return names;
    }

    void CloseModals() {
        for (GameEntity modal : game().GetEntities(GameMatcher::Modal))
            modal.isDestroyed(true);
        Wait(SettleSeconds);
    }
};

TEST_P(ScreenTextsTest, NoLabelIsClippedOrLacksAGlyph) {
    const auto [language, display] = GetParam();
    options.language = language;
    options.width = display.width;
    options.height = display.height;
    Boot();
    Wait(SettleSeconds);

    const std::vector<std::string> names = ModalTemplates();
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        CloseModals();
        Open(name);
        EXPECT_EQ(UnfitTexts(), std::vector<std::string>()) << "in " << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, ScreenTextsTest,
                         testing::Combine(testing::Values("English", "German", "French", "Spanish"),
                                          testing::Values(Display{540, 960}, Display{1080, 2400}, Display{1280, 720})),
                         [](const auto& info) {
                             return fmt::format("{}{}", std::get<0>(info.param), std::get<1>(info.param).width);
                         });

} // namespace
