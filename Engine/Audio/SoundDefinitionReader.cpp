#include "Engine/Audio/SoundDefinitionReader.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace Quillbarrow::Engine {

namespace {

using Json = nlohmann::json;

class Reader {
public:
    explicit Reader(std::string_view file) : _file(file) {}

    void Error(const std::string& path, const std::string& message) {
        _errors.push_back(_file + ": " + path + ": " + message);
    }
    std::vector<std::string> TakeErrors() { return std::move(_errors); }

    float Number(const Json& object, const char* key, const std::string& path, float fallback,
                 float min, float max) {
        if (!object.contains(key)) {
            return fallback;
        }
        const Json& value = object.at(key);
        if (!value.is_number() || value.get<double>() < min || value.get<double>() > max) {
            Error(path + "." + key, "expected a number from " + Format(min) + " to " + Format(max) +
                                        "; using " + Format(fallback));
            return fallback;
        }
        return value.get<float>();
    }

    Waveform Wave(const Json& layer, const std::string& path) {
        static const std::pair<const char*, Waveform> names[] = {{"sine", Waveform::Sine},
                                                                 {"square", Waveform::Square},
                                                                 {"triangle", Waveform::Triangle},
                                                                 {"saw", Waveform::Saw},
                                                                 {"noise", Waveform::Noise}};
        if (!layer.contains("wave")) {
            return Waveform::Sine;
        }
        const Json& wave = layer.at("wave");
        for (const auto& [name, value] : names) {
            if (wave.is_string() && wave.get<std::string>() == name) {
                return value;
            }
        }
        Error(path + ".wave", "unknown waveform " + wave.dump() + "; using sine");
        return Waveform::Sine;
    }

    std::vector<float> Frequencies(const Json& layer, const std::string& path) {
        if (!layer.contains("frequencies")) {
            return {Number(layer, "frequency", path, 440.0f, 1.0f, 20000.0f)};
        }
        const Json& list = layer.at("frequencies");
        std::vector<float> notes;
        for (std::size_t i = 0; list.is_array() && i < list.size(); ++i) {
            const Json entry = Json{{"f", list[i]}};
            notes.push_back(Number(entry, "f", path + ".frequencies[" + std::to_string(i) + "]",
                                   440.0f, 1.0f, 20000.0f));
        }
        if (notes.empty()) {
            Error(path + ".frequencies", "expected a non-empty array of numbers; using 440");
            notes.push_back(440.0f);
        }
        return notes;
    }

    Envelope ReadEnvelope(const Json& layer, const std::string& layerPath) {
        Envelope envelope;
        if (!layer.contains("envelope")) {
            return envelope;
        }
        const std::string path = layerPath + ".envelope";
        const Json& json = layer.at("envelope");
        if (!json.is_object()) {
            Error(path, "expected an object; using the default envelope");
            return envelope;
        }
        envelope.attack = Number(json, "attack", path, envelope.attack, 0.0f, 10.0f);
        envelope.decay = Number(json, "decay", path, envelope.decay, 0.0f, 10.0f);
        envelope.sustain = Number(json, "sustain", path, envelope.sustain, 0.0f, 1.0f);
        envelope.release = Number(json, "release", path, envelope.release, 0.0f, 10.0f);
        return envelope;
    }

    SoundLayer Layer(const Json& json, const std::string& path) {
        SoundLayer layer;
        if (!json.is_object()) {
            Error(path, "expected an object; using a default layer");
            return layer;
        }
        layer.wave = Wave(json, path);
        layer.frequencies = Frequencies(json, path);
        layer.sweepTo = Number(json, "sweepTo", path, 0.0f, 0.0f, 20000.0f);
        layer.start = Number(json, "start", path, 0.0f, 0.0f, 10.0f);
        layer.duration = Number(json, "duration", path, layer.duration, 0.001f, 10.0f);
        layer.volume = Number(json, "volume", path, 1.0f, 0.0f, 4.0f);
        layer.envelope = ReadEnvelope(json, path);
        return layer;
    }

    bool Sound(const Json& json, const std::string& path, SoundDefinition& sound) {
        if (!json.is_object() || !json.contains("name") || !json.at("name").is_string() ||
            json.at("name").get<std::string>().empty()) {
            Error(path + ".name", "missing; the sound is left out");
            return false;
        }
        sound.name = json.at("name").get<std::string>();
        sound.volume = Number(json, "volume", path, 1.0f, 0.0f, 4.0f);
        const Json* layers = json.contains("layers") ? &json.at("layers") : nullptr;
        if (!layers || !layers->is_array() || layers->empty()) {
            Error(path + ".layers",
                  "expected a non-empty array; \"" + sound.name + "\" is left out");
            return false;
        }
        for (std::size_t i = 0; i < layers->size(); ++i) {
            sound.layers.push_back(
                Layer((*layers)[i], path + ".layers[" + std::to_string(i) + "]"));
        }
        return true;
    }

private:
    static std::string Format(float value) {
        std::string text = Json(value).dump();
        return text;
    }

    std::string _file;
    std::vector<std::string> _errors;
};

bool HasName(const std::vector<SoundDefinition>& sounds, const std::string& name) {
    return std::any_of(sounds.begin(), sounds.end(),
                       [&](const SoundDefinition& sound) { return sound.name == name; });
}

}  // namespace

SoundDefinitionReader::Result SoundDefinitionReader::Read(std::string_view jsonText,
                                                          std::string_view file) {
    Reader reader(file);
    Result result;
    const Json json = Json::parse(jsonText, nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("sounds") ||
        !json.at("sounds").is_array()) {
        reader.Error("sounds", "expected an object with a \"sounds\" array");
        result.errors = reader.TakeErrors();
        return result;
    }
    const Json& sounds = json.at("sounds");
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        const std::string path = "sounds[" + std::to_string(i) + "]";
        SoundDefinition sound;
        if (!reader.Sound(sounds[i], path, sound)) {
            continue;
        }
        if (HasName(result.sounds, sound.name)) {
            reader.Error(path + ".name",
                         "\"" + sound.name + "\" is defined twice; keeping the first");
            continue;
        }
        result.sounds.push_back(std::move(sound));
    }
    result.errors = reader.TakeErrors();
    return result;
}

}  // namespace Quillbarrow::Engine
