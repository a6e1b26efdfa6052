/*
 * Turns JSON text into sound definitions plus a list of problems. Read walks the "sounds" array
 * and hands each entry to Sound, which checks the name, then builds the layers one by one through
 * Layer, Frequencies and ReadEnvelope. Faults inside a layer fall back to defaults, while a sound
 * with no usable name or no layers is dropped whole. The caps on layers and notes are applied
 * here, after the arrays have been read.
 */
#include "Engine/Audio/SoundDefinitionReader.h"

#include <algorithm>

#include "Engine/Core/ContentReader.h"

namespace Quillbarrow::Engine {

namespace {

constexpr Range<float> Frequency{1.0f, 20000.0f};
constexpr Range<float> Seconds{0.0f, 10.0f};
// Starts above zero, unlike Seconds, because a layer must last some time while an offset or
// envelope stage may be 0.
constexpr Range<float> Duration{0.001f, 10.0f};
constexpr Range<float> Gain{0.0f, 4.0f};
constexpr std::size_t MaxLayers = 32;
constexpr std::size_t MaxNotes = 16;

constexpr std::pair<const char*, Waveform> WaveNames[] = {{"sine", Waveform::Sine},
                                                          {"square", Waveform::Square},
                                                          {"triangle", Waveform::Triangle},
                                                          {"saw", Waveform::Saw},
                                                          {"noise", Waveform::Noise}};

// "frequencies" wins when both keys are present, and "frequency" is then not read. The result has
// 1 to 16 notes: an empty array gives 440 alone, and 20 notes are cut to the first 16.
std::vector<float> Frequencies(const ContentReader& layer) {
    if (!layer.Has("frequencies")) {
        return {layer.Float("frequency", 440.0f, Frequency)};
    }
    std::vector<float> notes = layer.Floats("frequencies", Frequency);
    if (notes.empty()) {
        layer.Warn("frequencies", "expected a non-empty array of numbers; using 440");
        notes.push_back(440.0f);
    } else if (notes.size() > MaxNotes) {
        layer.Warn("frequencies",
                   "more than " + std::to_string(MaxNotes) + " notes; the rest are left out.");
        notes.resize(MaxNotes);
    }
    return notes;
}

// The struct's own initial values serve as the fallbacks, so changing a default in Envelope
// changes it here too.
Envelope ReadEnvelope(const ContentReader& layer) {
    Envelope envelope;
    if (!layer.Has("envelope")) {
        return envelope;
    }
    const ContentReader json = layer.Object("envelope");
    envelope.attack = json.Float("attack", envelope.attack, Seconds);
    envelope.decay = json.Float("decay", envelope.decay, Seconds);
    envelope.sustain = json.Float("sustain", envelope.sustain, {0.0f, 1.0f});
    envelope.release = json.Float("release", envelope.release, Seconds);
    return envelope;
}

SoundLayer Layer(const ContentReader& json) {
    SoundLayer layer;
    // An entry that is not an object still yields a layer, the default one, so it does not cost
    // the sound its place in the result.
    if (!json.IsObject()) {
        json.Warn("", "expected an object; using a default layer");
        return layer;
    }
    layer.wave = json.Choice("wave", Waveform::Sine, ContentReader::Names<Waveform>(WaveNames));
    layer.frequencies = Frequencies(json);
    // The range starts at 0 rather than at Frequency's minimum of 1, since 0 means no sweep.
    layer.sweepTo = json.Float("sweepTo", 0.0f, {0.0f, Frequency.max});
    layer.start = json.Float("start", 0.0f, Seconds);
    layer.duration = json.Float("duration", layer.duration, Duration);
    layer.volume = json.Float("volume", 1.0f, Gain);
    layer.envelope = ReadEnvelope(json);
    return layer;
}

// Returns false when the sound must be left out; the caller then discards the partly filled
// definition.
bool Sound(const ContentReader& json, SoundDefinition& sound) {
    // The order of the tests matters: at() needs the key to exist and get() needs a string, so
    // each test guards the next.
    if (!json.IsObject() || !json.Value().contains("name") ||
        !json.Value().at("name").is_string() ||
        json.Value().at("name").get<std::string>().empty()) {
        json.Warn("name", "missing; the sound is left out");
        return false;
    }
    sound.name = json.String("name", "");
    sound.volume = json.Float("volume", 1.0f, Gain);
    const std::vector<ContentReader> layers = json.Array("layers");
    if (layers.empty()) {
        json.Warn("layers", "expected a non-empty array; " + ContentReader::Quote(sound.name) +
                                " is left out");
        return false;
    }
    for (const ContentReader& layer : layers) {
        // Tested before adding, so a 33rd layer brings one warning and ends the loop with 32 kept.
        if (sound.layers.size() == MaxLayers) {
            json.Warn("layers",
                      "more than " + std::to_string(MaxLayers) + " layers; the rest are left out.");
            break;
        }
        sound.layers.push_back(Layer(layer));
    }
    return true;
}

bool HasName(const std::vector<SoundDefinition>& sounds, const std::string& name) {
    return std::any_of(sounds.begin(), sounds.end(),
                       [&](const SoundDefinition& sound) { return sound.name == name; });
}

}  // namespace

SoundDefinitionReader::Result SoundDefinitionReader::Read(std::string_view jsonText,
                                                          std::string_view file) {
    Result result;
    const ContentReader content =
        ContentReader::Parse(jsonText, std::string(file), ContentReader::Fields::Optional);
    if (content.IsReadable() && content.Require("sounds")) {
        for (const ContentReader& json : content.Array("sounds")) {
            // A fresh definition for each entry, so nothing from a dropped sound leaks into the
            // next.
            SoundDefinition sound;
            if (!Sound(json, sound)) {
                continue;
            }
            // Compares with accepted sounds only: an entry dropped for having no layers does not
            // reserve its name for later ones.
            if (HasName(result.sounds, sound.name)) {
                json.Warn("name", ContentReader::Quote(sound.name) +
                                      " is defined twice; keeping the first");
                continue;
            }
            result.sounds.push_back(std::move(sound));
        }
    }
    // Taken after the loop, once every entry has been read, and also when the text was unreadable
    // and there are no sounds.
    result.errors = content.Problems();
    return result;
}

}  // namespace Quillbarrow::Engine
