/*
 * Builds controllers and override controllers from JSON text. A controller is read in dependency
 * order: clips go into a map by name, states take their clips from that map, and transitions come
 * last because their state and parameter names are checked against the controller built so far.
 * The map lives for one read only; states and overrides keep the clips they use through shared
 * pointers. The root reader's problem list is returned beside the value.
 */
#include "Engine/Animation/AnimatorControllerReader.h"

#include <map>

#include "Engine/Core/ContentReader.h"

namespace Quillbarrow::Engine {

namespace {

using Clips = std::map<std::string, std::shared_ptr<const AnimationClip>>;

constexpr Range<float> Seconds{-1.0f, 3600.0f};  // a clip's length; -1: from its frames
constexpr Range<float> FrameRate{0.01f, 240.0f};
constexpr Range<float> Speed{-100.0f, 100.0f};
constexpr Range<float> ExitTime{0.0f, 1000.0f};
constexpr Range<float> Threshold{-1e6f, 1e6f};
constexpr std::size_t MaxFrames = 1024;

constexpr std::pair<const char*, AnimatorParameterType> ParameterTypes[] = {
    {"bool", AnimatorParameterType::Bool},
    {"int", AnimatorParameterType::Int},
    {"trigger", AnimatorParameterType::Trigger}};
constexpr std::pair<const char*, AnimatorConditionMode> ConditionModes[] = {
    {"If", AnimatorConditionMode::If},           {"IfNot", AnimatorConditionMode::IfNot},
    {"Greater", AnimatorConditionMode::Greater}, {"Less", AnimatorConditionMode::Less},
    {"Equals", AnimatorConditionMode::Equals},   {"NotEqual", AnimatorConditionMode::NotEqual}};

// The value's name in a table; reported (unless absent) when it names nothing.
template <class E, std::size_t N>
const E* Named(const ContentReader& json, std::string_view field,
               const std::pair<const char*, E> (&names)[N], const char* what) {
    const std::string name = json.String(field, "");
    for (const auto& [text, value] : names) {
        if (name == text) {
            // Points into the constexpr table, which outlives the call; null is left to mean no
            // match.
            return &value;
        }
    }
    // A value that is not a string has already been reported by String, so it gets no second
    // warning here. Has comes first because at() throws on a missing key.
    if (json.Has(field) && json.Value().at(std::string(field)).is_string()) {
        json.Warn(field, std::string("unknown ") + what + " " + ContentReader::Quote(name));
    }
    return nullptr;
}

// A name that must be there; empty (reported) when it is not.
std::string RequiredName(const ContentReader& json, std::string_view field) {
    return json.Require(field) ? json.String(field, "") : std::string();
}

FloatCurve ReadCurve(const ContentReader& json) {
    FloatCurve curve{RequiredName(json, "property"), {}};
    for (const ContentReader& key : json.Array("keys")) {
        const nlohmann::json& pair = key.Value();
        // The order of these tests matters: indexing a const json value throws if it is not an
        // array and is undefined past its end. A valid [0.5, 2] becomes a key at time 0.5 with
        // value 2; a bad pair is skipped and the others keep their file order.
        if (!pair.is_array() || pair.size() != 2 || !pair[0].is_number() || !pair[1].is_number()) {
            key.Warn("", "expected [time, value]");
            continue;
        }
        curve.keys.push_back({pair[0].get<float>(), pair[1].get<float>()});
    }
    return curve;
}

void ReadClips(const ContentReader& json, Clips& clips) {
    for (const ContentReader& item : json.Array("clips")) {
        const std::string name = RequiredName(item, "name");
        // States and overrides find clips by name, so a nameless clip could not be reached.
        if (name.empty()) {
            continue;
        }
        auto clip = std::make_shared<AnimationClip>(name);
        clip->SetLoops(item.Bool("loop", true));
        std::vector<std::string> sprites = item.Strings("sprites");
        // A list of 1030 sprites keeps its first 1024; the clip itself still loads.
        if (sprites.size() > MaxFrames) {
            item.Warn("sprites",
                      "more than " + std::to_string(MaxFrames) + " frames; the rest are left out.");
            sprites.resize(MaxFrames);
        }
        clip->SetSpriteFrames(std::move(sprites), item.Float("framesPerSecond", 12, FrameRate));
        for (const ContentReader& curve : item.Array("curves")) {
            clip->AddCurve(ReadCurve(curve));
        }
        clip->SetLength(item.Float("length", -1.0f, Seconds));
        // A later clip with the same name replaces the earlier one without a warning. From here on
        // the clip is shared as const.
        clips[name] = std::move(clip);
    }
}

// Reports an unknown name and returns null. A state is then kept without a clip, while an override
// entry is left out.
std::shared_ptr<const AnimationClip> ClipNamed(const ContentReader& json, std::string_view field,
                                               const Clips& clips, const std::string& name) {
    const auto it = clips.find(name);
    if (it == clips.end()) {
        json.Warn(field, "no clip " + ContentReader::Quote(name));
        return nullptr;
    }
    return it->second;
}

void ReadParameters(const ContentReader& json, AnimatorController& controller) {
    for (const ContentReader& item : json.Array("parameters")) {
        const std::string name = RequiredName(item, "name");
        item.Require("type");
        const AnimatorParameterType* type = Named(item, "type", ParameterTypes, "parameter type");
        // Tested only after both fields were read, so one load reports a missing name and a bad
        // type together.
        if (name.empty() || !type) {
            continue;
        }
        int initial = 0;
        if (item.Has("default")) {
            const nlohmann::json& value = item.Value().at("default");
            // Values of each type are stored as int: true becomes 1, false 0, and a number goes
            // through the range given to Int.
            initial = value.is_boolean() ? (value.get<bool>() ? 1 : 0)
                                         : item.Int("default", 0, {-1000000, 1000000});
        }
        controller.AddParameter({name, *type, initial});
    }
}

void ReadStates(const ContentReader& json, const Clips& clips, AnimatorController& controller) {
    for (const ContentReader& item : json.Array("states")) {
        AnimatorState state{RequiredName(item, "name"), nullptr, item.Float("speed", 1.0f, Speed)};
        if (state.name.empty()) {
            continue;
        }
        // An absent clip is allowed and passes silently; only a name that matches nothing is
        // reported.
        if (const std::string clip = item.String("clip", ""); !clip.empty()) {
            state.clip = ClipNamed(item, "clip", clips, clip);
        }
        // States are added in file order, so the first named one becomes the default unless
        // defaultState names another.
        controller.AddState(std::move(state));
    }
}

bool ReadCondition(const ContentReader& json, const AnimatorController& controller,
                   AnimatorCondition& condition) {
    condition.parameter = RequiredName(json, "parameter");
    // An absent mode means If, the table's first entry, so that entry must stay first. A mode that
    // is present but unknown makes the condition fail.
    const AnimatorConditionMode* mode = json.Has("mode")
                                            ? Named(json, "mode", ConditionModes, "condition mode")
                                            : &ConditionModes[0].second;
    if (!mode) {
        return false;
    }
    // This also catches a missing name, because ReadParameters never adds a parameter with an
    // empty one.
    if (!controller.FindParameter(condition.parameter)) {
        json.Warn("parameter", "no parameter " + ContentReader::Quote(condition.parameter));
        return false;
    }
    condition.mode = *mode;
    // The cast drops the fraction toward zero: 2.9 becomes 2 and -2.9 becomes -2. Values within
    // the Threshold range fit an int, so the cast cannot overflow.
    condition.threshold = static_cast<int>(json.Float("threshold", 0.0f, Threshold));
    return true;
}

void ReadTransitions(const ContentReader& json, AnimatorController& controller) {
    for (const ContentReader& item : json.Array("transitions")) {
        AnimatorTransition transition;
        transition.from = item.String("from", "");
        transition.to = RequiredName(item, "to");
        transition.hasExitTime = item.Bool("hasExitTime", false);
        transition.exitTime = item.Float("exitTime", 1.0f, ExitTime);
        transition.canTransitionToSelf = item.Bool("canTransitionToSelf", false);
        bool usable = !transition.to.empty();
        for (const std::string* state : {&transition.from, &transition.to}) {
            // An empty "from" stands for any state and is skipped. An empty "to" is skipped as
            // well, having been reported by RequiredName and already counted as unusable.
            if (!state->empty() && !controller.FindState(*state)) {
                item.Warn("", "no state " + ContentReader::Quote(*state) +
                                  "; the transition is left out");
                usable = false;
            }
        }
        for (const ContentReader& entry : item.Array("conditions")) {
            AnimatorCondition condition;
            // Unlike a short-circuiting &&, &= still reads each condition after one has failed, so
            // all their problems get reported. One bad condition is enough to drop the whole
            // transition.
            usable &= ReadCondition(entry, controller, condition);
            transition.conditions.push_back(std::move(condition));
        }
        if (usable) {
            controller.AddTransition(std::move(transition));
        }
    }
}

ContentReader Open(std::string_view text, std::string_view file) {
    return ContentReader::Parse(text, std::string(file), ContentReader::Fields::Optional);
}

}  // namespace

auto AnimatorControllerReader::ReadController(std::string_view jsonText, std::string_view file)
    -> Result<AnimatorController> {
    const ContentReader json = Open(jsonText, file);
    if (!json.IsReadable()) {
        return {nullptr, json.Problems()};
    }
    auto controller = std::make_shared<AnimatorController>(RequiredName(json, "name"));
    Clips clips;
    ReadClips(json, clips);
    ReadParameters(json, *controller);
    ReadStates(json, clips, *controller);
    // Must follow ReadStates, which supplies the names to check. An unknown name is reported and
    // the default chosen by AddState stays.
    if (const std::string start = json.String("defaultState", ""); !start.empty()) {
        controller->FindState(start)
            ? controller->SetDefaultState(start)
            : json.Warn("defaultState", "no state " + ContentReader::Quote(start));
    }
    ReadTransitions(json, *controller);
    return {std::move(controller), json.Problems()};
}

auto AnimatorControllerReader::ReadOverride(std::string_view jsonText, std::string_view file,
                                            const ControllerSource& controllers)
    -> Result<AnimatorOverrideController> {
    const ContentReader json = Open(jsonText, file);
    if (!json.IsReadable()) {
        return {nullptr, json.Problems()};
    }
    const std::string basePath = RequiredName(json, "controller");
    auto base = basePath.empty() ? nullptr : controllers(basePath);
    // Leaving here keeps a null base from the override's constructor, which throws on one. An
    // empty path was reported by RequiredName, so only a path that failed to load is reported
    // below.
    if (!base) {
        if (!basePath.empty()) {
            json.Warn("controller", "cannot load " + ContentReader::Quote(basePath));
        }
        return {nullptr, json.Problems()};
    }
    auto result =
        std::make_shared<AnimatorOverrideController>(RequiredName(json, "name"), std::move(base));
    Clips clips;
    // Replacements are looked up among this file's own clips, not those of the base controller.
    ReadClips(json, clips);
    if (json.Has("overrides")) {
        const ContentReader overrides = json.Object("overrides");
        // The key is the clip name used by the base, the value a clip of this file: {"Idle":
        // "WizardIdle"} makes states with clip Idle play WizardIdle. Keys are not compared with
        // the base's clips, so one that matches none is stored and has no effect.
        for (const auto& [original, replacement] : overrides.Value().items()) {
            // Read before the type test below, since this call is what reports a value that is not
            // a string.
            const std::string name = overrides.String(original, "");
            if (!replacement.is_string()) {
                continue;  // reported by String
            }
            // Only a found clip is stored. A stored null would be returned by ClipOf in place of
            // the original clip.
            if (auto clip = ClipNamed(overrides, original, clips, name)) {
                result->SetOverride(original, std::move(clip));
            }
        }
    }
    return {std::move(result), json.Problems()};
}

}  // namespace Quillbarrow::Engine
