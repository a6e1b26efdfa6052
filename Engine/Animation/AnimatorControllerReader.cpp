#include "Engine/Animation/AnimatorControllerReader.h"

#include <map>
#include <nlohmann/json.hpp>

namespace Quillbarrow::Engine {

namespace {

using Json = nlohmann::json;
using Clips = std::map<std::string, std::shared_ptr<const AnimationClip>>;

class Reader {
public:
    explicit Reader(std::string_view file) : _file(file) {}

    void Error(const std::string& path, const std::string& message) {
        _errors.push_back(_file + ": " + path + ": " + message);
    }
    std::vector<std::string> TakeErrors() { return std::move(_errors); }

    // The member when it has the wanted kind; otherwise reported (if present) and null.
    const Json* Get(const Json& object, const char* key, const std::string& path,
                    Json::value_t kind, bool required) {
        const std::string at = path.empty() ? key : path + "." + key;
        if (!object.is_object() || !object.contains(key)) {
            if (required) {
                Error(at, "missing");
            }
            return nullptr;
        }
        const Json& value = object.at(key);
        const bool fits = kind == Json::value_t::number_float     ? value.is_number()
                          : kind == Json::value_t::number_integer ? value.is_number_integer()
                                                                  : value.type() == kind;
        if (!fits) {
            Error(at, "expected " + std::string(Json(kind).type_name()));
            return nullptr;
        }
        return &value;
    }
    std::string String(const Json& o, const char* key, const std::string& path, bool required,
                       std::string fallback = {}) {
        const Json* value = Get(o, key, path, Json::value_t::string, required);
        return value ? value->get<std::string>() : fallback;
    }
    float Float(const Json& o, const char* key, const std::string& path, float fallback) {
        const Json* value = Get(o, key, path, Json::value_t::number_float, false);
        return value ? value->get<float>() : fallback;
    }
    bool Bool(const Json& o, const char* key, const std::string& path, bool fallback) {
        const Json* value = Get(o, key, path, Json::value_t::boolean, false);
        return value ? value->get<bool>() : fallback;
    }
    const Json& Array(const Json& o, const char* key, const std::string& path) {
        static const Json empty = Json::array();
        const Json* value = Get(o, key, path, Json::value_t::array, false);
        return value ? *value : empty;
    }

private:
    std::string _file;
    std::vector<std::string> _errors;
};

std::string At(const std::string& path, const char* member, std::size_t index) {
    return (path.empty() ? std::string(member) : path + "." + member) + "[" +
           std::to_string(index) + "]";
}

FloatCurve ReadCurve(Reader& reader, const Json& json, const std::string& path) {
    FloatCurve curve{reader.String(json, "property", path, true), {}};
    const Json& keys = reader.Array(json, "keys", path);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const Json& key = keys[i];
        if (!key.is_array() || key.size() != 2 || !key[0].is_number() || !key[1].is_number()) {
            reader.Error(At(path, "keys", i), "expected [time, value]");
            continue;
        }
        curve.keys.push_back({key[0].get<float>(), key[1].get<float>()});
    }
    return curve;
}

void ReadClips(Reader& reader, const Json& json, Clips& clips) {
    const Json& list = reader.Array(json, "clips", "");
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string path = At("", "clips", i);
        const std::string name = reader.String(list[i], "name", path, true);
        if (name.empty()) {
            continue;
        }
        auto clip = std::make_shared<AnimationClip>(name);
        clip->SetLoops(reader.Bool(list[i], "loop", path, true));
        std::vector<std::string> sprites;
        for (const Json& sprite : reader.Array(list[i], "sprites", path)) {
            sprites.push_back(sprite.is_string() ? sprite.get<std::string>() : std::string());
        }
        clip->SetSpriteFrames(std::move(sprites),
                              reader.Float(list[i], "framesPerSecond", path, 12));
        const Json& curves = reader.Array(list[i], "curves", path);
        for (std::size_t c = 0; c < curves.size(); ++c) {
            clip->AddCurve(ReadCurve(reader, curves[c], At(path, "curves", c)));
        }
        clip->SetLength(reader.Float(list[i], "length", path, -1.0f));
        clips[name] = std::move(clip);
    }
}

std::shared_ptr<const AnimationClip> ClipNamed(Reader& reader, const Clips& clips,
                                               const std::string& name, const std::string& path) {
    const auto it = clips.find(name);
    if (it == clips.end()) {
        reader.Error(path, "no clip \"" + name + "\"");
        return nullptr;
    }
    return it->second;
}

void ReadParameters(Reader& reader, const Json& json, AnimatorController& controller) {
    static const std::map<std::string, AnimatorParameterType> types = {
        {"bool", AnimatorParameterType::Bool},
        {"int", AnimatorParameterType::Int},
        {"trigger", AnimatorParameterType::Trigger}};
    const Json& list = reader.Array(json, "parameters", "");
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string path = At("", "parameters", i);
        const std::string name = reader.String(list[i], "name", path, true);
        const std::string type = reader.String(list[i], "type", path, true);
        if (name.empty() || !types.contains(type)) {
            if (!type.empty()) {
                reader.Error(path + ".type", "unknown parameter type \"" + type + "\"");
            }
            continue;
        }
        int initial = 0;
        if (const Json* value = list[i].contains("default") ? &list[i].at("default") : nullptr) {
            initial = value->is_boolean() ? (value->get<bool>() ? 1 : 0)
                                          : (value->is_number_integer() ? value->get<int>() : 0);
        }
        controller.AddParameter({name, types.at(type), initial});
    }
}

void ReadStates(Reader& reader, const Json& json, const Clips& clips,
                AnimatorController& controller) {
    const Json& list = reader.Array(json, "states", "");
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string path = At("", "states", i);
        AnimatorState state{reader.String(list[i], "name", path, true), nullptr,
                            reader.Float(list[i], "speed", path, 1.0f)};
        if (state.name.empty()) {
            continue;
        }
        if (const std::string clip = reader.String(list[i], "clip", path, false); !clip.empty()) {
            state.clip = ClipNamed(reader, clips, clip, path + ".clip");
        }
        controller.AddState(std::move(state));
    }
}

bool ReadCondition(Reader& reader, const Json& json, const std::string& path,
                   const AnimatorController& controller, AnimatorCondition& condition) {
    static const std::map<std::string, AnimatorConditionMode> modes = {
        {"If", AnimatorConditionMode::If},           {"IfNot", AnimatorConditionMode::IfNot},
        {"Greater", AnimatorConditionMode::Greater}, {"Less", AnimatorConditionMode::Less},
        {"Equals", AnimatorConditionMode::Equals},   {"NotEqual", AnimatorConditionMode::NotEqual}};
    condition.parameter = reader.String(json, "parameter", path, true);
    const std::string mode = reader.String(json, "mode", path, false, "If");
    if (!modes.contains(mode)) {
        reader.Error(path + ".mode", "unknown condition mode \"" + mode + "\"");
        return false;
    }
    if (!controller.FindParameter(condition.parameter)) {
        reader.Error(path + ".parameter", "no parameter \"" + condition.parameter + "\"");
        return false;
    }
    condition.mode = modes.at(mode);
    condition.threshold = static_cast<int>(reader.Float(json, "threshold", path, 0.0f));
    return true;
}

void ReadTransitions(Reader& reader, const Json& json, AnimatorController& controller) {
    const Json& list = reader.Array(json, "transitions", "");
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string path = At("", "transitions", i);
        AnimatorTransition transition;
        transition.from = reader.String(list[i], "from", path, false);
        transition.to = reader.String(list[i], "to", path, true);
        transition.hasExitTime = reader.Bool(list[i], "hasExitTime", path, false);
        transition.exitTime = reader.Float(list[i], "exitTime", path, 1.0f);
        transition.canTransitionToSelf = reader.Bool(list[i], "canTransitionToSelf", path, false);
        bool usable = !transition.to.empty();
        for (const std::string* state : {&transition.from, &transition.to}) {
            if (!state->empty() && !controller.FindState(*state)) {
                reader.Error(path, "no state \"" + *state + "\"; the transition is left out");
                usable = false;
            }
        }
        const Json& conditions = reader.Array(list[i], "conditions", path);
        for (std::size_t c = 0; c < conditions.size(); ++c) {
            AnimatorCondition condition;
            usable &= ReadCondition(reader, conditions[c], At(path, "conditions", c), controller,
                                    condition);
            transition.conditions.push_back(std::move(condition));
        }
        if (usable) {
            controller.AddTransition(std::move(transition));
        }
    }
}

bool Parse(std::string_view text, Reader& reader, Json& json) {
    json = Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        reader.Error("(root)", "expected a JSON object");
        return false;
    }
    return true;
}

}  // namespace

auto AnimatorControllerReader::ReadController(std::string_view jsonText, std::string_view file)
    -> Result<AnimatorController> {
    Reader reader(file);
    Json json;
    if (!Parse(jsonText, reader, json)) {
        return {nullptr, reader.TakeErrors()};
    }
    auto controller = std::make_shared<AnimatorController>(reader.String(json, "name", "", true));
    Clips clips;
    ReadClips(reader, json, clips);
    ReadParameters(reader, json, *controller);
    ReadStates(reader, json, clips, *controller);
    if (const std::string start = reader.String(json, "defaultState", "", false); !start.empty()) {
        controller->FindState(start) ? controller->SetDefaultState(start)
                                     : reader.Error("defaultState", "no state \"" + start + "\"");
    }
    ReadTransitions(reader, json, *controller);
    return {std::move(controller), reader.TakeErrors()};
}

auto AnimatorControllerReader::ReadOverride(std::string_view jsonText, std::string_view file,
                                            const ControllerSource& controllers)
    -> Result<AnimatorOverrideController> {
    Reader reader(file);
    Json json;
    if (!Parse(jsonText, reader, json)) {
        return {nullptr, reader.TakeErrors()};
    }
    const std::string basePath = reader.String(json, "controller", "", true);
    auto base = basePath.empty() ? nullptr : controllers(basePath);
    if (!base) {
        if (!basePath.empty()) {
            reader.Error("controller", "cannot load \"" + basePath + "\"");
        }
        return {nullptr, reader.TakeErrors()};
    }
    auto result = std::make_shared<AnimatorOverrideController>(
        reader.String(json, "name", "", true), std::move(base));
    Clips clips;
    ReadClips(reader, json, clips);
    if (const Json* overrides = reader.Get(json, "overrides", "", Json::value_t::object, false)) {
        for (const auto& [original, replacement] : overrides->items()) {
            const std::string path = "overrides." + original;
            if (!replacement.is_string()) {
                reader.Error(path, "expected a clip name");
            } else if (auto clip = ClipNamed(reader, clips, replacement.get<std::string>(), path)) {
                result->SetOverride(original, std::move(clip));
            }
        }
    }
    return {std::move(result), reader.TakeErrors()};
}

}  // namespace Quillbarrow::Engine
