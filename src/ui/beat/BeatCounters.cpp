/*
 * Converts tempo and note lengths into clip samples and tells when the audio clock has passed the
 * next beat. `Initialize` must come first, as it works out the periods and puts the first beat at
 * the present time; `CheckBeat` then moves on one beat at a time.
 */
#include "ui/beat/BeatCounters.h"

#include "platform/audio/AudioOutput.h"
#include "platform/core/Error.h"

#include <limits>

// At 120 `Bpm` a `SixteenthBeat` has the value 4, which makes 480 notes a minute, or 0.125 seconds
// each: 6000 samples at 48000 Hz. The value 0 of `None` would divide by zero, and gives infinity
// instead.
float TempoCounter::SamplesOf(BeatValue value) const {
    constexpr float SecondsPerMinute = 60;
    const float notesPerMinute = Bpm * BeatDecimalValues::Values.at(static_cast<size_t>(value));
    return notesPerMinute == 0 ? std::numeric_limits<float>::infinity() : SampleAt(SecondsPerMinute / notesPerMinute);
}

float TempoCounter::SampleAt(float seconds) const {
    Require(AudioClip != nullptr, "A beat counter needs an audio clip.");
    return seconds * static_cast<float>(AudioClip->sampleRate());
}

void TempoCounter::StartNow() {
    _nextBeatSample = SampleAt(static_cast<float>(AudioOutput::clock()));
}

void BeatCounter::Initialize(Contexts&) {
    _samplePeriod = SamplesOf(BeatValue);
    // Without this check `None` would make the offset infinite, and no beat would fall due. A
    // sooner beat is written as a later one: a quarter of 24000 samples less an eighth of 12000
    // gives an offset of 12000.
    if (BeatOffset != ::BeatValue::None)
        _sampleOffset = NegativeBeatOffset ? _samplePeriod - SamplesOf(BeatOffset) : SamplesOf(BeatOffset);
    _samplePeriod *= static_cast<float>(BeatScalar);
    _sampleOffset *= static_cast<float>(BeatScalar);
    StartNow();
}

bool BeatCounter::CheckBeat(float dspTime) {
    const bool due = SampleAt(dspTime) >= _nextBeatSample + _sampleOffset;
    // The step is taken from the beat's own place and not from the present time, so a late frame
    // does not shift the beats after it.
    if (due)
        _nextBeatSample += _samplePeriod;
    return due;
}

void BeatCounter::Bind(Fields& fields) {
    BIND(AudioClip, Bpm, BeatType, BeatValue, BeatScalar, BeatOffset, NegativeBeatOffset);
}

void PatternCounter::Initialize(Contexts&) {
    _samplePeriods.clear();
    for (const BeatValue value : BeatValues)
        _samplePeriods.push_back(SamplesOf(value) * static_cast<float>(BeatScalar));
    _sequenceIndex = 0;
    StartNow();
}

bool PatternCounter::CheckBeat(float dspTime) {
    const bool due = !_samplePeriods.empty() && SampleAt(dspTime) >= _nextBeatSample;
    if (due) {
        // A note's length is the wait after its beat, so the first beat is due at the start. A
        // `None` in the pattern makes the wait endless.
        _nextBeatSample += _samplePeriods[_sequenceIndex];
        _sequenceIndex = (_sequenceIndex + 1) % _samplePeriods.size();
    }
    return due;
}

void PatternCounter::Bind(Fields& fields) {
    BIND(AudioClip, Bpm, BeatValues, BeatScalar);
}
