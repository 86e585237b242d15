/*
 * Checks on which notes beat counters fire, and that the beat systems raise the matching flags.
 * Beats loads a counter from a config written on the spot and probes it at twelve successive
 * sixteenth notes, so each expectation is a list of note indices.
 */
#include "model/Feature.h"
#include "platform/resources/ConfigFiles.h"
#include "support/ProcessTest.h"
#include "ui/beat/BeatCounters.h"
#include "ui/beat/BeatSystems.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class BeatClockTest : public ProcessTest {
protected:
    BeatClockTest() { Resources::AddFolder(folder()); }

    template <class Counter>
    std::shared_ptr<Counter> Start(const std::string& properties) {
        // The properties are followed by a comma, so they must hold at least one entry and no
        // trailing comma, or the JSON is malformed.
        WriteFile("config/Beat.json", "{" + properties + R"(, "AudioClip": "Sea"})");
        auto counter = ConfigFiles::Load<Counter>("Beat");
        counter->Initialize(contexts);
        return counter;
    }

    /// The sixteenth notes, of the first twelve at 120 a minute, on which the counter beats.
    template <class Counter>
    std::vector<int> Beats(const std::string& properties) {
        const auto counter = Start<Counter>(properties);
        std::vector<int> beats;
        // At 120 beats a minute a quarter note lasts 0.5 seconds and a sixteenth 0.125, so note 4
        // is probed at 0.501. The extra millisecond puts each probe just past its note, clear of
        // rounding at the boundary.
        for (int note = 0; note < 12; ++note)
            if (counter->CheckBeat(static_cast<float>(note) / 8 + 0.001f))
                beats.push_back(note);
        return beats;
    }

    Contexts& contexts = Contexts::sharedInstance();
};

} // namespace

TEST_F(BeatClockTest, CountsNotesOffsetsAndPatterns) {
    EXPECT_THAT(Beats<BeatCounter>(R"("Bpm": 120)"), ElementsAre(0, 4, 8));
    EXPECT_THAT(Beats<BeatCounter>(R"("BeatValue": "EighthDottedBeat")"), ElementsAre(0, 3, 6, 9));
    // The scalar stretches both the beat and its offset: a quarter of 4 sixteenths becomes 8 and
    // the offset of 1 becomes 2, which gives 2 and 10.
    EXPECT_THAT(Beats<BeatCounter>(R"("BeatOffset": "SixteenthBeat", "BeatScalar": 2)"), ElementsAre(2, 10));
    // A negative offset beats one sixteenth early, at 4 - 1 = 3 and so on; the one before note 0
    // falls outside the probes.
    EXPECT_THAT(Beats<BeatCounter>(R"("BeatOffset": "SixteenthBeat", "NegativeBeatOffset": true)"),
                ElementsAre(3, 7, 11));
    EXPECT_THAT(Beats<BeatCounter>(R"("BeatValue": "None")"), ElementsAre(0));
    // The steps last 4, 2 and 1 sixteenths, so the pattern repeats after 7: 0, 4, 6, then 7 and
    // 11.
    EXPECT_THAT(Beats<PatternCounter>(R"("BeatValues": ["QuarterBeat", "EighthBeat", "SixteenthBeat"])"),
                ElementsAre(0, 4, 6, 7, 11));
    EXPECT_THAT(Beats<PatternCounter>(R"("BeatValues": [])"), IsEmpty());
}

TEST_F(BeatClockTest, EachDueCounterRaisesItsOwnFlagOnce) {
    AudioContext& audio = contexts.audio;
    for (int i = 0; i < 2; ++i)
        audio.CreateEntity().AddBeatCounter(Start<BeatCounter>(R"("BeatType": "UpBeat")"));
    audio.CreateEntity().AddPatternCounter(Start<PatternCounter>(R"("BeatValues": ["HalfBeat"])"));
    Feature clock;
    clock.AddAll<BeatCounterSystem, PatternCounterSystem>(contexts);
    clock.Execute();
    // A second run at once must not add flags: the group still holds one entity for each of the
    // two counters.
    clock.Execute();
    EXPECT_EQ(audio.GetGroup(AudioMatcher::UpBeat).GetEntities().size(), 2u);
    EXPECT_TRUE(audio.isBeatPattern());
    EXPECT_FALSE(audio.isOnBeat());
}
