#include "Engine/Input/InputActionAssetReader.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Quillbarrow::Engine {

namespace {

using Json = nlohmann::json;

struct ReadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string Field(const std::string& path, const char* member) {
    return path.empty() ? std::string(member) : path + "." + member;
}

std::string Index(const std::string& path, const char* member, std::size_t index) {
    return Field(path, member) + "[" + std::to_string(index) + "]";
}

const Json& Member(const Json& object, const char* name, const std::string& path) {
    if (!object.is_object() || !object.contains(name)) {
        throw ReadError(Field(path, name) + ": missing");
    }
    return object.at(name);
}

std::string RequiredString(const Json& object, const char* name, const std::string& path) {
    const Json& value = Member(object, name, path);
    if (!value.is_string()) {
        throw ReadError(Field(path, name) + ": expected a string");
    }
    return value.get<std::string>();
}

template <class T>
T Optional(const Json& object, const char* name, const std::string& path, T fallback) {
    if (!object.contains(name)) {
        return fallback;
    }
    const Json& value = object.at(name);
    const bool fits = std::is_same_v<T, bool> ? value.is_boolean() : value.is_string();
    if (!fits) {
        throw ReadError(Field(path, name) + ": expected a " +
                        (std::is_same_v<T, bool> ? "boolean" : "string"));
    }
    return value.get<T>();
}

const Json& OptionalArray(const Json& object, const char* name, const std::string& path) {
    static const Json empty = Json::array();
    if (!object.contains(name)) {
        return empty;
    }
    if (!object.at(name).is_array()) {
        throw ReadError(Field(path, name) + ": expected an array");
    }
    return object.at(name);
}

InputActionType ParseType(const std::string& text, const std::string& path) {
    if (text == "Value") {
        return InputActionType::Value;
    }
    if (text == "Button") {
        return InputActionType::Button;
    }
    if (text == "PassThrough") {
        return InputActionType::PassThrough;
    }
    throw ReadError(Field(path, "type") + ": unknown action type \"" + text + "\"");
}

void ReadAction(const Json& json, const std::string& path, InputActionMap& map) {
    InputActionSettings settings;
    settings.name = RequiredString(json, "name", path);
    settings.type = ParseType(RequiredString(json, "type", path), path);
    settings.id = Optional<std::string>(json, "id", path, "");
    settings.expectedControlType = Optional<std::string>(json, "expectedControlType", path, "");
    settings.initialStateCheck = Optional(json, "initialStateCheck", path, false);
    Optional<std::string>(json, "processors", path, "");
    Optional<std::string>(json, "interactions", path, "");
    if (map.FindAction(settings.name)) {
        throw ReadError(Field(path, "name") + ": duplicate action \"" + settings.name + "\"");
    }
    map.AddAction(std::move(settings));
}

void ReadBinding(const Json& json, const std::string& path, InputActionMap& map) {
    InputBinding binding;
    binding.path = RequiredString(json, "path", path);
    binding.action = RequiredString(json, "action", path);
    binding.name = Optional<std::string>(json, "name", path, "");
    binding.id = Optional<std::string>(json, "id", path, "");
    binding.interactions = Optional<std::string>(json, "interactions", path, "");
    binding.processors = Optional<std::string>(json, "processors", path, "");
    binding.groups = Optional<std::string>(json, "groups", path, "");
    binding.isComposite = Optional(json, "isComposite", path, false);
    binding.isPartOfComposite = Optional(json, "isPartOfComposite", path, false);
    InputAction* action = map.FindAction(binding.action);
    if (!action) {
        throw ReadError(Field(path, "action") + ": no action \"" + binding.action + "\" in map \"" +
                        map.Name() + "\"");
    }
    action->AddBinding(std::move(binding));
}

void ReadMap(const Json& json, const std::string& path, InputActionAsset& asset) {
    InputActionMap& map = asset.AddMap(RequiredString(json, "name", path),
                                       Optional<std::string>(json, "id", path, ""));
    const Json& actions = OptionalArray(json, "actions", path);
    for (std::size_t i = 0; i < actions.size(); ++i) {
        ReadAction(actions[i], Index(path, "actions", i), map);
    }
    const Json& bindings = OptionalArray(json, "bindings", path);
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        ReadBinding(bindings[i], Index(path, "bindings", i), map);
    }
}

void ReadScheme(const Json& json, const std::string& path, InputActionAsset& asset) {
    InputControlScheme scheme;
    scheme.name = RequiredString(json, "name", path);
    scheme.bindingGroup = Optional<std::string>(json, "bindingGroup", path, scheme.name);
    const Json& devices = OptionalArray(json, "devices", path);
    for (std::size_t i = 0; i < devices.size(); ++i) {
        const std::string devicePath = Index(path, "devices", i);
        scheme.devices.push_back({RequiredString(devices[i], "devicePath", devicePath),
                                  Optional(devices[i], "isOptional", devicePath, false),
                                  Optional(devices[i], "isOR", devicePath, false)});
    }
    asset.AddControlScheme(std::move(scheme));
}

std::unique_ptr<InputActionAsset> ReadAsset(const Json& json) {
    if (!json.is_object()) {
        throw ReadError("expected an object");
    }
    auto asset = std::make_unique<InputActionAsset>(RequiredString(json, "name", ""));
    const Json& maps = OptionalArray(json, "maps", "");
    for (std::size_t i = 0; i < maps.size(); ++i) {
        ReadMap(maps[i], Index("", "maps", i), *asset);
    }
    const Json& schemes = OptionalArray(json, "controlSchemes", "");
    for (std::size_t i = 0; i < schemes.size(); ++i) {
        ReadScheme(schemes[i], Index("", "controlSchemes", i), *asset);
    }
    return asset;
}

}  // namespace

InputActionAssetReader::Result InputActionAssetReader::Read(std::string_view jsonText) {
    const Json json = Json::parse(jsonText, nullptr, false);
    if (json.is_discarded()) {
        return {nullptr, "malformed JSON"};
    }
    try {
        return {ReadAsset(json), {}};
    } catch (const ReadError& error) {
        return {nullptr, error.what()};
    }
}

}  // namespace Quillbarrow::Engine
