/*
 * Plays effects and lighting through the game's systems and checks the scene objects that result:
 * how they are reused, when they end and what they look like on the way. Tests create an effect
 * entity, let Shown run a frame so that its view exists, and advance time with Play. The emoji
 * test instantiates its templates directly and uses Play only to move time on.
 */
#include "app/random/RandomService.h"
#include "app/views/AddViewFromResourcesSystem.h"
#include "model/config/TemplateLightingConfig.h"
#include "model/generated/SystemGroups.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/SpriteRenderer.h"
#include "platform/host/Frame.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Template.h"
#include "platform/tween/Tweens.h"
#include "support/ProcessTest.h"
#include "ui/effects/EffectView.h"
#include "ui/effects/GameContextEffectsExtension.h"
#include "ui/lighting/LightingFeature.h"

namespace {

class EffectsTest : public ProcessTest {
protected:
    EffectsTest() {
        // The template has a position of its own, so that a placement left over from an earlier
        // use can be told from it.
        WriteFile("templates/Puff.xml", "<Object position='1 2 3'><EffectView duration='1'/></Object>");
        Resources::AddFolder(folder());
        systems.AddAll<LightingFeature, AddViewFromResourcesSystem, GameEventSystems, GameCleanupSystems>(contexts);
    }

    // The bound is inclusive, so Play() still runs one frame, and Play(0.5f) about 51 of them.
    void Play(float seconds = 0) {
        constexpr float Step = 0.01f;
        for (float time = 0; time <= seconds; time += Step) {
            systems.Execute();
            systems.Cleanup();
            Frame::Run(Step);
        }
    }

    // The view is attached while the systems run, so a frame has to pass before it can be read.
    Handle<SceneObject> Shown(GameEntity effect) {
        Play();
        return effect.view().Value->gameObject();
    }

    Contexts& contexts = Contexts::sharedInstance();
    GameContext& game = contexts.game;
    Feature systems;
};

} // namespace

TEST_F(EffectsTest, AReusedEffectKeepsNeitherItsPlacementNorItsTimer) {
    GameEntity first = CreateEffect(game, "Puff", Vector3(5));
    const Handle<SceneObject> object = Shown(first);
    EXPECT_EQ(object->transform().localPosition(), Vector3(5));
    Play(0.5f);
    // Half of the effect's one second has passed here. The frame that follows lets the systems
    // take the object back before the next request.
    first.isDestroyed(true);
    Play();

    const GameEntity second = CreateEffect(game, "Puff");
    EXPECT_EQ(Shown(second), object);
    EXPECT_EQ(object->transform().localPosition(), Vector3(1, 2, 3));
    // Had the old timer been kept, the effect would end after another 0.5 seconds. It must last
    // 0.9 and be gone after 0.2 more, past its full second.
    Play(0.9f);
    EXPECT_TRUE(object->activeSelf());
    Play(0.2f);
    EXPECT_FALSE(second.isEnabled() || object->activeSelf());
}

TEST_F(EffectsTest, APlayingEffectEndsWithItsParentAndAFinishedOneDoesNot) {
    EngineView& parent = SceneObject::Create("Parent").Add<EngineView>();
    const Handle<SceneObject> finished = Shown(CreateEffect(game, "Puff", {}, {}, &parent));
    const GameEntity playing = CreateEffect(game, "IdleUpgradeBuildingConfetti", {}, {}, &parent);
    // Long enough for the one-second puff to finish, while the confetti is still playing.
    Play(1.2f);
    parent.gameObject().Destroy();
    Play();
    // The finished effect's object outlives the parent it was played under, so it can be used
    // again.
    EXPECT_TRUE(finished);
    EXPECT_FALSE(playing.isEnabled());
}

TEST_F(EffectsTest, RingsFlareOneAfterTheOtherAndFadeAway) {
    const Handle<SceneObject> burst = Shown(CreateEffect(game, "RingEffect", {}, {}, Color::Red));
    const auto rings = burst->GetAllInChildren<SpriteRenderer>();
    EXPECT_EQ(burst->GetInChildren<ParticleSystem>()->particles().size(), 30u);
    // The second ring starts faint, and in the colour passed to the effect.
    EXPECT_EQ(rings[1]->color(), (Color{1, 0, 0, 0.3f}));
    Play(0.13f);
    EXPECT_NEAR(rings[0]->color().a, 1, 0.05f);
    EXPECT_LT(rings[1]->color().a, 0.7f);
    Play(0.7f);
    // Neither alpha can be negative, so a sum of 0 means that both rings have faded.
    EXPECT_EQ(rings[0]->color().a + rings[1]->color().a, 0);
}

TEST_F(EffectsTest, EmojisMoveOnlyWhileEnabledAndStartFromRest) {
    RandomService::View(std::make_unique<RandomService>(1));
    for (const char* name : {"SuccessEmoji", "FailEmoji"}) {
        SceneObject& emoji = Resources::Load<Template>(name)->Instantiate();
        const Handle<Image> image = emoji.GetInChildren<Image>();
        // Taken before any frame runs, so this is the pose that no tween has touched.
        const Matrix4 rest = image->transform().localToParent();
        EXPECT_TRUE(image->sprite());
        Play(1.8f);
        EXPECT_NE(image->transform().localToParent(), rest) << name;
        emoji.SetActive(false);
        // The count covers all tweens, so one left running by the switched-off emoji would show
        // here.
        EXPECT_EQ(Tweens::activeCount(), 0);
        emoji.SetActive(true);
        // Compared before another frame runs: enabling has to restore the rest pose itself.
        EXPECT_EQ(image->transform().localToParent(), rest) << name;
        // Stops this emoji's tweens, which would otherwise be counted in the next round.
        emoji.SetActive(false);
    }
}

TEST_F(EffectsTest, EachLightingConfigReplacesTheLight) {
    WriteFile("templates/Picnic Directional Light.xml", "<Object><EngineView/><Light/></Object>");
    WriteFile("config/Day.json", R"({"UseDirectionalLight": true})");
    WriteFile("config/Mist.json", R"({"Fog": true, "FogStart": 3, "FogEnd": 9, "AmbientColor": "#FF0000"})");
    AppEntity active = contexts.app.CreateEntity();
    // The light's template above carries the name of this active game.
    active.AddGame("Picnic", nullptr);
    active.isActiveGame(true);
    const auto publish = [&](const char* name) {
        contexts.config.ReplaceLightingConfig(TemplateLightingConfig::Load(name));
        Play();
    };

    publish("Day");
    const Handle<SceneObject> first = Shown(game.directionalLightEntity());
    // Publishing the same config again still replaces the light, so the handle to the first object
    // goes empty.
    publish("Day");
    const Handle<SceneObject> second = Shown(game.directionalLightEntity());
    EXPECT_TRUE(second && !first);

    // This config does not ask for a directional light, so the second one must go without a
    // successor.
    publish("Mist");
    EXPECT_FALSE(second || game.isDirectionalLight());
    const RenderSettings& air = RenderSettings::Active();
    EXPECT_TRUE(air.fog);
    EXPECT_EQ(Vector2(air.fogStartDistance, air.fogEndDistance), Vector2(3, 9));
    EXPECT_EQ(air.ambientLight, Color::Red);
}
