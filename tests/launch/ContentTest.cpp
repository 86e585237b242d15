// Everything under assets/ goes through the loader that the game uses, and keeps the rules that the code relies on.

#include "app/util/IntExtensions.h"
#include "game/level/LevelService.h"
#include "harness/AppTest.h"
#include "model/config/AssetAppConfig.h"
#include "model/config/AssetIdleConfig.h"
#include "model/config/AssetPlyfoldConfig.h"
#include "model/config/AssetPlyfoldSkinsConfig.h"
#include "model/config/AssetSceneConfig.h"
#include "model/config/AssetServiceConfig.h"
#include "model/config/AssetThemesConfig.h"
#include "model/config/TemplateChallengeConfig.h"
#include "model/config/TemplateCurrencyConfig.h"
#include "model/config/TemplateGameConfig.h"
#include "model/config/TemplateLevelConfig.h"
#include "model/config/TemplateLightingConfig.h"
#include "model/config/TemplatePhysicsConfig.h"
#include "model/config/TemplateSkinConfig.h"
#include "platform/audio/AudioClip.h"
#include "platform/canvas/Graphic.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/Sprite.h"
#include "platform/mesh/Mesh.h"
#include "platform/render/Material.h"
#include "platform/render/RenderPipelineAsset.h"
#include "platform/scene/Template.h"
#include "platform/text/FontMaterial.h"
#include "ui/presenters/UiScreen.h"
#include "ui/text/Localization.h"

#include <regex>

namespace {

// Loads the contents of the asset folders, then checks rules that hold between the loaded
// configurations and templates. The static helpers list a folder by extension and hand each name
// to a typed loader or a check, so a new file is covered without being named here, except that a
// new configuration also needs its class in the loader map. Tests that read config() or app() call
// Boot first, because they compare the tuning values that the running game sees. Most checks are
// expectations, so one run reports many broken assets; assertions stand where going on would be
// pointless.
class ContentTest : public AppTest {
protected:
    // The folder is only for listing; the name given to the loader is the prefix plus the listed
    // name. Materials are listed in "materials" but loaded as "Materials/" and the name, while
    // sounds are loaded by the bare name.
    template <class T>
    static void LoadAll(std::string_view folder, std::string_view extension, std::string_view prefix = "") {
        for (const std::string& name : Resources::List(folder, extension))
            EXPECT_TRUE(Resources::Load<T>(std::string(prefix) + name)) << folder << "/" << name;
    }

    /// Makes each template, asleep: its fields are bound, but its scripts do not run.
    static void ForEachTemplate(const std::function<void(const std::string& name, SceneObject& root)>& check) {
        // The shelf must be inactive before the first template is made under it: a child of an
        // inactive parent does not wake, whatever its own active flag says.
        SceneObject& shelf = SceneObject::Create("Shelf");
        shelf.SetActive(false);
        for (const std::string& path : Resources::List("templates", ".xml")) {
            // Listed paths can include subfolders, but templates are loaded by their last part
            // alone.
            const std::string name = std::filesystem::path(path).filename();
            SCOPED_TRACE(name);
            // Loading and instantiating happen inside the macro together with the check, so an
            // exception from any of them fails this template by its traced name and the loop goes
            // on to the next.
            EXPECT_NO_THROW(check(name, Resources::Load<Template>(name)->Instantiate(&shelf.transform())));
        }
    }

    // True when a pointer target spans the whole object. It is either the object's own graphic or
    // one reached through a chain of children, each anchored from 0 to 1 in its parent, so that
    // the last link still spans the first.
    static bool CoversWithPointerTarget(SceneObject& object) {
        const Handle<RectTransform> rect = object.Get<RectTransform>();
        // A failed link ends the search below it: a child that fills a smaller parent does not
        // fill the screen.
        if (!rect || rect->anchorMin() != Vector2(0) || rect->anchorMax() != Vector2(1))
            return false;
        const Handle<Graphic> graphic = object.Get<Graphic>();
        // Uses activeSelf, since under the inactive shelf nothing counts as active in the
        // hierarchy. A child switched off in the template itself blocks no touches and is passed
        // over.
        return (graphic && graphic->raycastTarget()) || std::ranges::any_of(rect->children(), [](Transform* child) {
                   return child->gameObject().activeSelf() && CoversWithPointerTarget(child->gameObject());
               });
    }
};

TEST_F(ContentTest, EveryResourceLoads) {
    LoadAll<AudioClip>("sounds", ".sound");
    LoadAll<FontMaterial>("font-materials", ".json");
    LoadAll<Material>("materials", ".json", "Materials/");
    LoadAll<Mesh>("models", ".mesh", "Models/");
    LoadAll<Picture>("levels", ".png", "Levels/");
    LoadAll<Picture>("textures", ".png", "Textures/");
    LoadAll<RenderPipelineAsset>("pipelines", ".json");
    LoadAll<Sprite>("sprites", ".svg");
}

TEST_F(ContentTest, EveryConfigurationLoads) {
    // The loaders return different classes; shared_ptr<void> lets one map hold them all and still
    // destroys each object as its real type.
    const std::map<std::string, std::function<std::shared_ptr<void>(std::string_view)>> loaders{
        {"App Config", AssetAppConfig::Load},
        {"Idle Config", AssetIdleConfig::Load},
        {"Plyfold ChallengeConfig", TemplateChallengeConfig::Load},
        {"Plyfold Config", AssetPlyfoldConfig::Load},
        {"Plyfold CurrencyConfig", TemplateCurrencyConfig::Load},
        {"Plyfold GameConfig", TemplateGameConfig::Load},
        {"Plyfold LevelConfig", TemplateLevelConfig::Load},
        {"Plyfold Lighting Config", TemplateLightingConfig::Load},
        {"Plyfold Physics Config", TemplatePhysicsConfig::Load},
        {"Plyfold SkinConfig", TemplateSkinConfig::Load},
        {"Plyfold SkinsConfig", AssetPlyfoldSkinsConfig::Load},
        {"Scene Config", AssetSceneConfig::Load},
        {"Service Config", AssetServiceConfig::Load},
        {"Themes Config", AssetThemesConfig::Load}};
    for (const std::string& name : Resources::List("config", ".json")) {
        // Has to be an assertion, because at() on the next line throws for a name that is not in
        // the map.
        ASSERT_TRUE(loaders.contains(name)) << "Name the class of " << name;
        EXPECT_TRUE(loaders.at(name)(name)) << name;
    }
}

TEST_F(ContentTest, EveryTemplateBindsAndNoneStrandsThePlayer) {
    // Closing one of these by going back would skip the step that leads on.
    const std::regex noWayBack("MainMenu$|Level(Complete|Fail).*Popup|(Chest.*|Wheel|IngredientUnlock)Popup|"
                               "Challenge(Complete|Fail)Popup|^Gdpr(OptOut)?Popup|GdprOptOutConfirmationScreen|"
                               "ReachabilityPopup");
    BootBare();
    ForEachTemplate([&](const std::string& name, SceneObject& root) {
        const Handle<UiPresenter> presenter = root.Get<UiPresenter>();
        // The pattern is searched for, not matched whole, so "MainMenu$" finds "Plyfold MainMenu".
        // The anchored Gdpr part takes "GdprPopup" and "GdprOptOutPopup" but leaves out
        // "GdprAdvertisingPartnersPopup", which may go back.
        if (presenter && std::regex_search(name, noWayBack)) {
            EXPECT_FALSE(presenter->CanGoBack());
        }
        // Swipes on the board ignore the pause, so only the screen itself can keep them out.
        if (root.Get<UiScreen>() && name.find("Idle") == std::string::npos) {
            EXPECT_TRUE(CoversWithPointerTarget(root));
        }
    });
}

TEST_F(ContentTest, SpecialLevelsNeverMeetEachOtherAKeyOrTheRatingPrompt) {
    using IntExtensions::IsInIntervalSequence;
    constexpr int32_t KeysForChests = 3, Horizon = 2000;
    Boot();
    const IPlyfoldConfig& tuning = config().plyfold();
    int32_t keys = 0;
    for (int32_t completed = 0; completed < Horizon; ++completed) {
        // Two countings meet here: stacking, challenge and milestone go by the number of the level
        // just won, key and rating by the levels completed before it. With completed at 4, the
        // first three are asked about 5 and the other two about 4.
        const int32_t won = completed + 1;
        SCOPED_TRACE(fmt::format("after level {}", won));
        const bool stacking = LevelService::IsInStackInterval(won);
        const bool challenge = IsInIntervalSequence(won, tuning.ChallengeStart(), tuning.ChallengeInterval());
        const bool key = IsInIntervalSequence(completed, tuning.KeySpawnStart(), tuning.KeySpawnInterval());
        const bool rating = IsInIntervalSequence(completed, config().level().RatePopupLevelStart(),
                                                 config().level().RatePopupLevelInterval());
        const bool milestone = std::ranges::count(tuning.IngredientUnlockLevels(), won) > 0;
        ASSERT_FALSE(stacking && challenge);
        ASSERT_FALSE((stacking || challenge) && (key || rating || won <= tuning.TutorialLevels()));
        // The order of the conditions matters: keys goes up only when this level has a key. The
        // third, sixth and ninth key make the remainder 0, and those levels must not also unlock
        // an ingredient.
        ASSERT_FALSE(key && ++keys % KeysForChests == 0 && milestone);
        // The tutorial's boards are solved for the ingredients owned from the start.
        ASSERT_FALSE(milestone && won < tuning.TutorialLevels());
    }
    EXPECT_EQ(TemplateChallengeConfig::Load("Plyfold ChallengeConfig")->Rewards().size(),
              tuning.LevelTexturesMiddleBread().size());
    // A picture added to the folder but to neither texture list makes the counts differ.
    EXPECT_EQ(tuning.LevelTextures().size() + tuning.LevelTexturesMiddleBread().size(),
              Resources::List("levels", ".png").size());
}

TEST_F(ContentTest, TheIngredientsAreNumberedNamedCompleteAndWithinReach) {
    constexpr int32_t OwnedAtFirst = 4;
    Boot();
    const auto ingredients = AssetPlyfoldSkinsConfig::Load("Plyfold SkinsConfig")->IngredientSkins();
    for (int32_t id = 0; id < std::ssize(ingredients); ++id) {
        const Plyfold::IngredientSkinData& ingredient = *ingredients[id];
        SCOPED_TRACE(ingredient.Id);
        // List position, SkinId and UnlockOrder have to be the same number, so inserting an
        // ingredient in the middle means renumbering those after it.
        EXPECT_EQ(ingredient.SkinId, id);
        EXPECT_EQ(ingredient.UnlockOrder, id);
        EXPECT_EQ(ingredient.UnlockType, SkinUnlockType::Progress);
        EXPECT_EQ(ingredient.UnlockedByDefault, id < OwnedAtFirst);
        // Getting the key itself back counts as having no translation.
        EXPECT_NE(app().localization().value->Item(ingredient.LocalizedName), ingredient.LocalizedName);
        EXPECT_EQ(ingredient.Meshes().size(), 3u);
        EXPECT_TRUE(ingredient.Icon && ingredient.Texture && ingredient.InnerMaterial);
    }
    // With the first four owned, this asks that one of ids 1 to 3 can be used in stacking mode; id
    // 0 does not count.
    EXPECT_TRUE(std::ranges::any_of(ingredients, [](const auto& each) {
        return each->SkinId > 0 && each->UnlockedByDefault && each->IsStackingModeIngredient;
    }));
    const std::vector<int>& milestones = config().plyfold().IngredientUnlockLevels();
    EXPECT_TRUE(std::ranges::is_sorted(milestones));
    // Each ingredient not owned at first needs a milestone: 20 ingredients would need at least 16.
    EXPECT_GE(std::ssize(milestones), std::ssize(ingredients) - OwnedAtFirst) << "milestones alone reach them all";
}

TEST_F(ContentTest, AFirstStartReachesTheFirstLevelWithoutAnErrorLine) {
    Boot();
    Tap("PlayButton");
    WaitForText("Level 1");
    // Checked after the wait, so that an error logged on the way into the level counts too.
    EXPECT_THAT(errorLines, testing::IsEmpty());
}

} // namespace
