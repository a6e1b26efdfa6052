/*
 * Builds an action asset from JSON in one pass, from the root through maps and schemes down to
 * actions, bindings and devices. Each helper reads one object through its ContentReader and adds
 * the result to its parent only when the required texts are there, so a bad entry costs itself and
 * not its siblings. Problems are gathered as warnings instead of thrown by these helpers, and Read
 * returns them with the asset. Within a map, actions must be read before bindings.
 */
#include "Engine/Input/InputActionAssetReader.h"

#include "Engine/Core/ContentReader.h"

namespace Quillbarrow::Engine {

namespace {

constexpr std::pair<const char*, InputActionType> ActionTypes[] = {
    {"Value", InputActionType::Value},
    {"Button", InputActionType::Button},
    {"PassThrough", InputActionType::PassThrough}};

// A text that must be there; empty, with one message saying what follows, when it is not.
std::string RequiredText(const ContentReader& json, std::string_view field,
                         std::string_view consequence) {
    const nlohmann::json& node = json.Value();
    // A missing field and an unusable one get different messages, but both return an empty text,
    // which is what callers test.
    if (!json.Has(field)) {
        json.Warn(field, "is missing; " + std::string(consequence));
        return {};
    }
    const nlohmann::json& value = node.at(std::string(field));
    // The type is tested first because nlohmann's get would throw on a value that is no string.
    if (!value.is_string() || value.get<std::string>().empty()) {
        json.Warn(field, "expected a non-empty text; " + std::string(consequence));
        return {};
    }
    return value.get<std::string>();
}

void ReadAction(const ContentReader& json, InputActionMap& map) {
    InputActionSettings settings;
    settings.name = RequiredText(json, "name", "the action is left out.");
    if (settings.name.empty()) {
        return;
    }
    // Only warned about: unlike a missing name, a missing type does not cost the action.
    if (!json.Has("type")) {
        json.Warn("type", "is missing; using Value.");
    }
    settings.type = json.Choice("type", InputActionType::Value,
                                ContentReader::Names<InputActionType>(ActionTypes));
    settings.id = json.String("id", "");
    settings.expectedControlType = json.String("expectedControlType", "");
    settings.initialStateCheck = json.Bool("initialStateCheck", false);
    (void)json.String("processors", "");
    (void)json.String("interactions", "");
    // The first action of a name wins, since bindings find their action by name and could not tell
    // two apart. The test comes after the other fields are read, so a duplicate's own bad fields
    // are looked at too.
    if (map.FindAction(settings.name)) {
        json.Warn("name",
                  "duplicate action " + ContentReader::Quote(settings.name) + "; it is left out.");
        return;
    }
    map.AddAction(std::move(settings));
}

void ReadBinding(const ContentReader& json, InputActionMap& map) {
    InputBinding binding;
    binding.path = RequiredText(json, "path", "the binding is left out.");
    // Both required texts are read before either is tested, so a binding lacking path and action
    // gets two warnings in one run.
    binding.action = RequiredText(json, "action", "the binding is left out.");
    binding.name = json.String("name", "");
    binding.id = json.String("id", "");
    binding.interactions = json.String("interactions", "");
    binding.processors = json.String("processors", "");
    binding.groups = json.String("groups", "");
    binding.isComposite = json.Bool("isComposite", false);
    binding.isPartOfComposite = json.Bool("isPartOfComposite", false);
    if (binding.path.empty() || binding.action.empty()) {
        return;
    }
    // Looked up in this map only: a binding cannot name an action of another map, even one already
    // read.
    InputAction* action = map.FindAction(binding.action);
    if (!action) {
        json.Warn("action", "no action " + ContentReader::Quote(binding.action) + " in map " +
                                ContentReader::Quote(map.Name()) + "; the binding is left out.");
        return;
    }
    action->AddBinding(std::move(binding));
}

void ReadMap(const ContentReader& json, InputActionAsset& asset) {
    const std::string name = RequiredText(json, "name", "the map is left out.");
    if (name.empty()) {
        return;
    }
    InputActionMap& map = asset.AddMap(name, json.String("id", ""));
    // Actions come first whatever their order in the file, because each binding must find its
    // action in the map. The other way round, every binding would be left out.
    for (const ContentReader& action : json.Array("actions")) {
        ReadAction(action, map);
    }
    for (const ContentReader& binding : json.Array("bindings")) {
        ReadBinding(binding, map);
    }
}

void ReadScheme(const ContentReader& json, InputActionAsset& asset) {
    InputControlScheme scheme;
    scheme.name = RequiredText(json, "name", "the control scheme is left out.");
    if (scheme.name.empty()) {
        return;
    }
    // The group falls back to the scheme's name, so a scheme "Touch" without the field gets the
    // group "Touch".
    scheme.bindingGroup = json.String("bindingGroup", scheme.name);
    for (const ContentReader& device : json.Array("devices")) {
        const std::string path = RequiredText(device, "devicePath", "the device is left out.");
        const bool optional = device.Bool("isOptional", false);
        const bool either = device.Bool("isOR", false);
        // A device without a path is skipped alone; the scheme is kept, even if its device list
        // ends up empty.
        if (!path.empty()) {
            scheme.devices.push_back({path, optional, either});
        }
    }
    asset.AddControlScheme(std::move(scheme));
}

}  // namespace

InputActionAssetReader::Result InputActionAssetReader::Read(std::string_view jsonText,
                                                            std::string_view file) {
    const ContentReader json =
        ContentReader::Parse(jsonText, std::string(file), ContentReader::Fields::Optional);
    // The one case without an asset: callers must test the pointer, while the problems say why.
    if (!json.IsReadable()) {
        return {nullptr, json.Problems()};
    }
    // A missing asset name is reported but does not stop the reading, unlike the name of a map or
    // scheme.
    auto asset = std::make_unique<InputActionAsset>(RequiredText(json, "name", "using \"\"."));
    for (const ContentReader& map : json.Array("maps")) {
        ReadMap(map, *asset);
    }
    for (const ContentReader& scheme : json.Array("controlSchemes")) {
        ReadScheme(scheme, *asset);
    }
    // Problems are fetched last, after the helpers have had their chance to warn.
    return {std::move(asset), json.Problems()};
}

}  // namespace Quillbarrow::Engine
