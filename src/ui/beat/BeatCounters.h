// The beat clock turns the audio clock into musical beats. A counter is loaded with `ConfigFiles::Load`, initialized,
// and put on an Audio entity; the systems in BeatSystems.h then raise a flag for each of its beats.
#pragma once

#include "platform/audio/AudioClip.h"
#include "ui/beat/BeatValue.h"

class Contexts;

/// The flag that a beat raises.
enum class BeatType { OffBeat, OnBeat, UpBeat, DownBeat };
BINDABLE_ENUM(BeatType, OffBeat, OnBeat, UpBeat, DownBeat);

/// What both counters have: a tempo, and the place of the next beat, counted in the samples of a clip.
class TempoCounter {
public:
    Resource<::AudioClip> AudioClip;
    /// Quarter notes a minute.
    float Bpm = 120;
    /// Multiplies every length.
    int32_t BeatScalar = 1;

protected:
    /// The length of a note, unscaled; endless for `None`.
    float SamplesOf(BeatValue value) const;
    float SampleAt(float seconds) const;
    void StartNow();

    float _nextBeatSample = 0;
};

/// One regular beat.
class BeatCounter : public TempoCounter {
public:
    ::BeatType BeatType = ::BeatType::OnBeat;
    ::BeatValue BeatValue = ::BeatValue::QuarterBeat;
    /// The note by which beats come later, or with `NegativeBeatOffset` sooner.
    ::BeatValue BeatOffset = ::BeatValue::None;
    bool NegativeBeatOffset = false;

    /// Starts counting at the present audio clock.
    void Initialize(Contexts& contexts);
    /// Whether a beat is due at that time of the audio clock. Missed beats are told one a call.
    bool CheckBeat(float dspTime);

    void Bind(Fields& fields);

private:
    float _samplePeriod = 0;
    float _sampleOffset = 0;
};

/// A run of notes that repeats.
class PatternCounter : public TempoCounter {
public:
    std::vector<BeatValue> BeatValues;

    /// Starts the pattern at the present audio clock.
    void Initialize(Contexts& contexts);
    /// As for a `BeatCounter`. An empty pattern has no beats.
    bool CheckBeat(float dspTime);

    void Bind(Fields& fields);

private:
    std::vector<float> _samplePeriods;
    size_t _sequenceIndex = 0;
};
