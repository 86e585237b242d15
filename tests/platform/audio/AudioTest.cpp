/*
 * Measures sound as numbers: tones with known frequencies are played, and the mix is tested for
 * the strength of those frequencies. With the loopback open, listening returns the mix and moves
 * the audio clock on; without it, sounds age by the frame time. Recipes are also parsed directly,
 * to check their errors and the finished samples of the shipped sounds.
 */
#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Synthesis.h"
#include "platform/core/Error.h"
#include "platform/core/Time.h"
#include "platform/scene/SceneObject.h"
#include "support/ProcessTest.h"

#include <complex>
#include <numbers>

namespace {

/// The amplitude of one frequency in a mix.
double StrengthOf(double hertz, const std::vector<float>& mix) {
    // Correlates the mix with a rotating unit vector; only the asked frequency adds up. A whole
    // number of cycles keeps other tones out: 0.2 seconds hold 200 cycles of 1000 Hz and 132 of
    // 660 Hz.
    std::complex<double> sum;
    for (size_t i = 0; i < mix.size(); ++i)
        sum += double{mix[i]} * std::polar(1.0, 2 * std::numbers::pi * hertz * i / SoundSampleRate);
    return 2 * std::abs(sum) / mix.size();
}

/// The loudest tenth of a second, in decibels.
double LevelOf(std::span<const int16_t> samples) {
    constexpr size_t Window = SoundSampleRate / 10, Hop = 100;
    // Running sums with a leading zero, so the energy of samples i to j is one subtraction,
    // energy[j] - energy[i].
    std::vector<double> energy{0};
    for (const double sample : samples)
        energy.push_back(energy.back() + sample * sample);
    double most = 0;
    for (size_t i = 0; i < samples.size(); i += Hop)
        most = std::max(most, energy[std::min(i + Window, samples.size())] - energy[i]);
    // Root mean square against full scale. A sound shorter than the window is still divided by the
    // whole window and so reads lower.
    return 20 * std::log10(std::sqrt(most / Window) / INT16_MAX);
}

class AudioTest : public ProcessTest {
protected:
    static Resource<AudioClip> Tone(std::string_view note) {
        // Without decay the strength stays constant, so it can be measured at any time within the
        // two seconds.
        const std::string recipe = fmt::format("Sine notes={} length=2 decay=0", note);
        return std::make_shared<AudioClip>("Tone", SoundRecipe::Parse(recipe, "tone"));
    }

    static constexpr double Heard = 0.03, Unheard = 0.003;
    AudioSource& source = SceneObject::Create("Speaker").Add<AudioSource>();
};

} // namespace

TEST_F(AudioTest, APitchSetAfterPlayingBendsOnlyTheVoiceJustStarted) {
    AudioOutput::OpenLoopback();
    source.PlayOneShot(Tone("1000"));
    source.PlayOneShot(Tone("A4"));
    source.pitch(1.5f);
    const auto mix = AudioOutput::Listen(0.2f);
    EXPECT_GT(StrengthOf(1000, mix), Heard);
    EXPECT_GT(StrengthOf(660, mix), Heard);
    // The pitch moved A4 from 440 to 440 * 1.5 = 660 Hz, and the earlier 1000 Hz voice stayed
    // where it was.
    EXPECT_LT(StrengthOf(440, mix), Unheard);
    EXPECT_NEAR(AudioOutput::clock(), 0.2, 0.001);
    AudioOutput::Listen(2);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, VolumeScalesAndMuteSilencesRunningVoices) {
    AudioOutput::OpenLoopback();
    source.PlayOneShot(Tone("500"));
    source.PlayOneShot(Tone("1000"), 0.5f);
    source.mute(true);
    EXPECT_LT(StrengthOf(500, AudioOutput::Listen(0.2f)), Unheard);
    // Muted voices keep running, so both tones are heard again without being restarted.
    source.mute(false);
    const auto mix = AudioOutput::Listen(0.2f);
    EXPECT_NEAR(StrengthOf(1000, mix) / StrengthOf(500, mix), 0.5, 0.03);
}

TEST_F(AudioTest, WithNoDeviceSoundsTakeTheirTimeByTheFrames) {
    source.PlayOneShot(Tone("A4"));
    source.pitch(2);
    // At double pitch the two-second tone lasts one second: it still plays at 0.9 and is over at
    // 1.1.
    Time::Instance().BeginFrame(0.9f);
    EXPECT_TRUE(source.isPlaying());
    Time::Instance().BeginFrame(0.2f);
    EXPECT_FALSE(source.isPlaying());

    source.clip(Tone("A4"));
    source.loop(true);
    source.Play();
    Time::Instance().BeginFrame(100);
    EXPECT_TRUE(source.isPlaying());
    source.gameObject().SetActive(false);
    // An inactive object has lost its looping voice and starts no new one.
    source.PlayOneShot(Tone("A4"));
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, ABrokenRecipeNamesItsFileAndLine) {
    // The bad line comes third, after a comment and a blank line, so both must be counted. The
    // last case holds no sound at all and is refused too.
    for (const char* line : {"Tuba notes=C4", "Sine", "Sine notes=H4", "Sine notes=C4 lenght=1", "Sine notes=C4 at=-1",
                             "Sine notes=C4 length=soon", "Sine notes=C4,C4,C4 step=50", "Sound loop=0", "# empty"})
        EXPECT_THAT([&] { SoundRecipe::Parse(fmt::format("# first\n\n{}\n", line), "x.sound"); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr("x.sound:3")))
            << line;
}

TEST_F(AudioTest, EveryShippedSoundReachesItsLevelAndHasNoClickAtItsEnds) {
    const auto names = Resources::List("sounds", ".sound");
    // Without this, an empty list would pass the loop unchecked.
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const auto recipe = SoundRecipe::Parse(Resources::ReadFile(*Resources::Find("sounds", name, ".sound")), name);
        const auto samples = Resources::Load<AudioClip>(name)->samples();
        EXPECT_NEAR(LevelOf(samples), recipe.level, 0.5);
        if (recipe.loop > 0) {
            // In a loop the last sample is followed by the first, so the two must nearly meet, and
            // the end must not have faded out.
            EXPECT_NEAR(samples.front(), samples.back(), 150);
            EXPECT_GT(LevelOf(samples.last(1000)), recipe.level - 25);
        } else {
            EXPECT_NEAR(samples.front(), 0, 8);
            EXPECT_NEAR(samples.back(), 0, 8);
        }
    }
}
