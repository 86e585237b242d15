/*
 * Polls the beat counters on each run and turns every beat that is due into a new Audio entity
 * with its flag. A counter gives at most one beat a run, so one that has fallen behind catches up
 * over the next runs.
 */
#include "ui/beat/BeatSystems.h"

#include "platform/audio/AudioOutput.h"
#include "ui/beat/BeatCounters.h"

void BeatCounterSystem::Execute() {
    // The clock is read once, so that all counters are judged at the same moment.
    const auto now = static_cast<float>(AudioOutput::clock());
    for (AudioEntity entity : _counters) {
        BeatCounter& counter = *entity.beatCounter().value;
        if (!counter.CheckBeat(now))
            continue;
        AudioEntity beat = _audio.CreateEntity();
        // `BeatType` holds a single value, so exactly one of the four flags is raised.
        beat.isOffBeat(counter.BeatType == BeatType::OffBeat);
        beat.isOnBeat(counter.BeatType == BeatType::OnBeat);
        beat.isUpBeat(counter.BeatType == BeatType::UpBeat);
        beat.isDownBeat(counter.BeatType == BeatType::DownBeat);
    }
}

void PatternCounterSystem::Execute() {
    const auto now = static_cast<float>(AudioOutput::clock());
    for (AudioEntity entity : _counters)
        if (entity.patternCounter().value->CheckBeat(now))
            _audio.CreateEntity().isBeatPattern(true);
}
