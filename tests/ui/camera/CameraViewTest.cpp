/*
 * Checks that a camera view takes its background colour from the theme config when it is linked,
 * and follows a later theme through the config event systems.
 */
#include "ui/camera/CameraView.h"

#include "app/core/Assets.h"
#include "model/config/TemplateThemeConfig.h"
#include "model/generated/SystemGroups.h"
#include "support/ProcessTest.h"

using CameraViewTest = ProcessTest;

TEST_F(CameraViewTest, FollowsTheThemeOnceLinked) {
    WriteFile("config/Day.json", R"({"CameraBackgroundColor": "#FFFFFF"})");
    WriteFile("config/Dusk.json", R"({"CameraBackgroundColor": "#FF0000"})");
    Resources::AddFolder(folder());
    Contexts& contexts = Contexts::sharedInstance();
    ConfigEventSystems events(contexts);
    contexts.config.SetThemeConfig(TemplateThemeConfig::Load("Day"));

    const Handle<CameraView> view = Assets::Instantiate<CameraView>(false, "App Camera");
    // Linking alone must apply the current theme, as no events have been executed yet.
    view->Link(contexts, contexts.game.CreateEntity());
    EXPECT_EQ(view->Camera->backgroundColor(), Color::White);
    contexts.config.ReplaceThemeConfig(TemplateThemeConfig::Load("Dusk"));
    // The view hears of the replaced theme through these systems, so they have to run before the
    // colour is read.
    events.Execute();
    EXPECT_EQ(view->Camera->backgroundColor(), Color::Red);
}
