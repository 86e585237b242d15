/*
 * Runs the audio systems on the shared contexts and checks what the app's, the game's and the
 * pooled sources do after each frame. Tests create request entities or set the music and the mute
 * flag, then call Step, which executes the systems before cleaning up. The saved mute setting is
 * written before Start, so that it is in place when the systems initialize.
 */
#include "ui/audio/AudioFeature.h"

#include "model/config/TemplateGameConfig.h"
#include "model/generated/SystemGroups.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Settings.h"
#include "support/ProcessTest.h"
#include "ui/audio/AudioRequests.h"
#include "ui/audio/InitAudioSystem.h"

namespace {

constexpr const char* MutedKey = "Tessaro.Audio.Muted";

class AudioFeatureTest : public ProcessTest {
protected:
    void Start() {
        systems.AddAll<InitAudioSystem, AudioFeature, AudioCleanupSystems>(contexts);
        systems.Initialize();
    }

    void Step() {
        systems.Execute();
        systems.Cleanup();
    }

    AudioSource& appSource() { return *audio.appAudioSource().Value; }
    AudioSource& gameSource() { return *audio.gameAudioSource().Value; }

    Contexts& contexts = Contexts::sharedInstance();
    AudioContext& audio = contexts.audio;
    Feature systems;
    Resource<AudioClip> clip = Resources::Load<AudioClip>("Win");
};

} // namespace

TEST_F(AudioFeatureTest, AClipPlaysOnceAFrameAtItsFirstRequestsPitch) {
    // A stored 2 does not count as muted, since the app's source still plays below.
    Settings::SetInt(MutedKey, 2);
    Start();
    CreateAppAudio(audio, clip).AddPitch(1.3f);
    // The same clip is asked for twice in one frame, so this later request is dropped, although it
    // names another source and another pitch.
    CreateGameAudio(audio, clip).AddPitch(2);
    Step();
    EXPECT_TRUE(appSource().isPlaying());
    EXPECT_EQ(appSource().pitch(), 1.3f);
    EXPECT_FALSE(gameSource().isPlaying());

    // A request without a pitch must put the source back to 1, not leave it at the 1.3 of the
    // frame before.
    CreateAppAudio(audio, clip);
    Step();
    EXPECT_EQ(appSource().pitch(), 1);
}

TEST_F(AudioFeatureTest, TheSavedSwitchSilencesAndNothingIsQueued) {
    Settings::SetInt(MutedKey, 1);
    Start();
    const AudioEntity request = CreateAppAudio(audio, clip);
    Step();
    EXPECT_TRUE(appSource().mute() && gameSource().mute());
    // The request is used up even while muted, so lifting the mute later does not start a stale
    // clip.
    EXPECT_FALSE(request.isEnabled());

    audio.isMuted(false);
    Step();
    EXPECT_FALSE(appSource().mute() || gameSource().mute() || appSource().isPlaying());
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(Settings::GetInt(MutedKey, -1), 0);
}

TEST_F(AudioFeatureTest, MutingDuringAGameOutlivesThatGame) {
    Start();
    const Scope game;
    // Tags what is created from here on as the game's, so the entity that carries the mute flag
    // could be swept away with the game.
    audio.OnEntityCreated(game, [](AudioEntity entity) { entity.AddGameTag("Plyfold"); });
    audio.isMuted(true);
    // Ends the game by destroying all it tagged. The flag must survive this and still be saved as
    // 1 in the next step.
    for (AudioEntity tagged : audio.GetGroup(AudioMatcher::GameTag))
        tagged.Destroy();
    Step();
    EXPECT_TRUE(audio.isMuted());
    EXPECT_EQ(Settings::GetInt(MutedKey), 1);
}

TEST_F(AudioFeatureTest, MusicPlaysUntilItsClipIsTakenAway) {
    Start();
    audio.SetMusic(clip, gameSource());
    Step();
    EXPECT_TRUE(gameSource().isPlaying());
    audio.ReplaceMusic(nullptr, gameSource());
    Step();
    EXPECT_FALSE(gameSource().isPlaying());
}

TEST_F(AudioFeatureTest, APooledSourceIsUsedAgainOnlyOnceItIsSilent) {
    WriteFile("config/Pooling.json", R"({"PooledAudioSource": "Pooled Audio Source"})");
    Resources::AddFolder(folder());
    Start();
    contexts.config.SetGameConfig(TemplateGameConfig::Load("Pooling"));
    Handle<AudioSource> first, second, third;
    CreatePooledAudio(audio, clip, first);
    Step();
    CreatePooledAudio(audio, clip, second);
    Step();
    // The first source is still playing, so the second request has to get another one.
    EXPECT_NE(first, second);

    // A stopped source is given back by the next step, which deactivates its object; only then can
    // the third request receive it.
    first->Stop();
    Step();
    EXPECT_FALSE(first->gameObject().activeSelf());
    CreatePooledAudio(audio, clip, third);
    Step();
    EXPECT_EQ(third, first);
    EXPECT_TRUE(third->isPlaying());
}
