/*
 * Reads the text of a sound line by line into a `SoundRecipe`. The first word of a line chooses
 * between the settings of the whole sound and a new layer, and the rest becomes named values that
 * are checked against their ranges as they are read. Mistakes are reported through the `Value`
 * concerned, which carries the file and line. The limits set here are ones that the synthesis
 * relies on, such as an attack shorter than its note.
 */
#include "platform/audio/SoundRecipe.h"

#include "platform/core/Numbers.h"
#include "platform/resources/Fields.h"
#include "platform/resources/Pieces.h"

#include <fmt/format.h>
#include <re2/re2.h>

#include <sstream>

BINDABLE_ENUM(SoundLayer::Instrument, Sine, Mallet, Pluck, Wood, Bell, Noise);

namespace {

constexpr float LongestSoundSeconds = 60;
constexpr float LowestHertz = 20, HighestHertz = 16000;

/// Reads a number of hertz, or a note such as "C5", "F#4" or "Bb3".
float ReadPitch(const Value& value) {
    // A letter's index is its distance from C in semitones, with blanks where the sharps lie: D is
    // at 2, F at 5, A at 9.
    constexpr std::string_view Octave = "C D EF G A B";
    constexpr int ConcertA = 4 * 12 + 9;
    std::string letter, accidental;
    int octave = 0;
    // Text that is no number gives 0, which the range check refuses unless the note pattern
    // matches and replaces it.
    float hertz = ParseNumber<float>(value.text()).value_or(0);
    if (RE2::FullMatch(value.text(), "([A-G])([#b]?)([0-9])", &letter, &accidental, &octave)) {
        // "C5" is 5 * 12 + 0 = 60, three above concert A at 57, so about 523.3 hertz. "Bb3" is 36
        // + 11 - 1 = 46, about 233.1 hertz.
        const int semitone =
            octave * 12 + static_cast<int>(Octave.find(letter)) + (accidental == "#") - (accidental == "b");
        hertz = 440 * std::exp2(static_cast<float>(semitone - ConcertA) / 12);
    }
    // Written as a negation so that a NaN fails too. Notes are held to the same limits: "C0", at
    // about 16.4 hertz, is refused.
    if (!(hertz >= LowestHertz && hertz <= HighestHertz))
        value.Fail(fmt::format("\"{}\" is neither a note nor {} to {} hertz", value.text(), LowestHertz, HighestHertz));
    return hertz;
}

/// Reads "name=value name=value ...".
Value ReadSoundSettings(std::string_view text, const Value::Origin& origin) {
    std::vector<Value::Member> members;
    while (!text.empty()) {
        std::string_view setting = TakePiece(text, BlankCharacters);
        const std::string name(TakePiece(setting, "="));
        members.emplace_back(name, Value(origin, std::string(setting)));
    }
    return {origin, std::move(members)};
}

void ReadWithin(Fields& fields, std::string_view name, float& target, float min, float max) {
    if (fields(name, target) && (target < min || target > max))
        fields.record().Fail(fmt::format("{} must be from {} to {}", name, min, max));
}

void ReadWholeSound(Fields& fields, SoundRecipe& recipe) {
    ReadWithin(fields, "level", recipe.level, -60, 0);
    ReadWithin(fields, "reverb", recipe.reverb, 0, 1);
    // The lower limit keeps the loop hundreds of samples long, so that wrapping never divides by a
    // length of zero.
    ReadWithin(fields, "loop", recipe.loop, 0.01f, LongestSoundSeconds);
}

SoundLayer ReadSoundLayer(const Value& instrument, Fields& fields) {
    SoundLayer layer;
    ValueReader<SoundLayer::Instrument>::Read(instrument, layer.instrument, fields);
    std::vector<std::string> notes;
    fields("notes", notes);
    for (const std::string& note : notes)
        layer.notes.push_back(ReadPitch({instrument.origin(), note}));
    ReadWithin(fields, "at", layer.at, 0, LongestSoundSeconds);
    ReadWithin(fields, "step", layer.step, 0, LongestSoundSeconds);
    // The length must be read before `attack` and `glide`, whose limits depend on it. A length of
    // 0.2 allows an attack of up to 0.18, which leaves the envelope some time to fall and keeps
    // its divisor above zero.
    ReadWithin(fields, "length", layer.length, 0.005f, LongestSoundSeconds);
    ReadWithin(fields, "attack", layer.attack, 0.001f, layer.length * 0.9f);
    ReadWithin(fields, "decay", layer.decay, 0, 20);
    ReadWithin(fields, "gain", layer.gain, 0, 10);
    ReadWithin(fields, "swell", layer.swell, 0, 2);
    ReadWithin(fields, "slide", layer.slide, -48, 48);
    ReadWithin(fields, "glide", layer.glide, 0, layer.length);
    ReadWithin(fields, "bright", layer.bright, 0, 4);
    ReadWithin(fields, "q", layer.q, 0.2f, 50);
    ReadWithin(fields, "grains", layer.grains, 0, 5000);
    // This has to precede `end()`, where the unsigned `notes.size() - 1` would wrap round for an
    // empty list.
    if (layer.notes.empty())
        instrument.Fail("the layer has no notes");
    if (layer.end() > LongestSoundSeconds)
        instrument.Fail(fmt::format("the layer ends after more than {} seconds", LongestSoundSeconds));
    return layer;
}

} // namespace

SoundRecipe SoundRecipe::Parse(std::string_view text, const std::string& file) {
    SoundRecipe recipe;
    Value::Origin origin{std::make_shared<const std::string>(file)};
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        // Counted before blank lines and comments are skipped, so that errors name the line as an
        // editor shows it.
        ++origin.line;
        std::string_view rest = line;
        const Value word(origin, std::string(TakePiece(rest, BlankCharacters)));
        if (word.text().empty() || word.text().starts_with('#'))
            continue;
        const Value settings = ReadSoundSettings(rest, origin);
        Fields fields(settings);
        if (word.text() == "Sound")
            ReadWholeSound(fields, recipe);
        else
            recipe.layers.push_back(ReadSoundLayer(word, fields));
        fields.RequireAllClaimed();
    }
    if (recipe.layers.empty())
        Value(origin, std::string()).Fail("the sound has no layers");
    return recipe;
}

float SoundRecipe::end() const {
    float last = 0;
    for (const SoundLayer& layer : layers)
        last = std::max(last, layer.end());
    // Layers may overlap and stand in any order, so the latest end counts, and the reverberation
    // follows it once.
    return last + (reverb > 0 ? ReverbSeconds : 0);
}
