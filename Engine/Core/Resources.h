#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "Engine/Core/ContentRegistry.h"

namespace Quillbarrow::Engine {

// Authored content by path below the content folder ("PlayerDataContainers/PlayerDataContainer"
// reads Content/PlayerDataContainers/PlayerDataContainer.json). Every request of one path and type
// gets the same shared object. T provides
//   static std::shared_ptr<T> LoadResource(const std::string& text, const std::string& file);
// or, to load the assets it refers to and resolve the names it carries (see Names()),
//   static std::shared_ptr<T> LoadResource(const std::string& text, const std::string& file,
//                                          Resources& resources);
// The file name handed over is the path below the content folder ("PlayerDataContainers/
// PlayerDataContainer.json"), the name every problem in it is reported with.
class Resources {
public:
    explicit Resources(std::filesystem::path contentRoot);

    [[nodiscard]] const std::filesystem::path& ContentRoot() const { return _root; }

    // The text of a content file; empty when the path is unsafe or the file is missing.
    [[nodiscard]] std::optional<std::string> ReadText(std::string_view relativePath) const;
    // The file a relative content path names, or empty when it would leave the content folder.
    [[nodiscard]] std::optional<std::filesystem::path> Resolve(std::string_view relativePath) const;

    template <class T>
    std::shared_ptr<T> Load(const std::string& path);

    // The names content refers to: templates, sprites, animator overrides.
    [[nodiscard]] ContentRegistry& Names() { return _names; }
    [[nodiscard]] const ContentRegistry& Names() const { return _names; }

    // Forgets cached objects (tests that rewrite content).
    void Clear() { _cache.clear(); }

    // The content folder of this build: $QB_CONTENT_DIR, else Content/ beside the executable's
    // folder, else the source tree's Content/.
    static std::filesystem::path DefaultContentRoot();

private:
    struct Key {
        std::string path;
        std::type_index type;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const {
            return std::hash<std::string>()(key.path) ^ key.type.hash_code();
        }
    };

    std::filesystem::path _root;
    std::unordered_map<Key, std::shared_ptr<void>, KeyHash> _cache;
    ContentRegistry _names;
};

template <class T>
std::shared_ptr<T> Resources::Load(const std::string& path) {
    const Key key{path, typeid(T)};
    if (auto it = _cache.find(key); it != _cache.end()) {
        return std::static_pointer_cast<T>(it->second);
    }
    const std::string file = path + ".json";
    const std::optional<std::string> text = ReadText(file);
    std::shared_ptr<T> loaded;
    if constexpr (requires { T::LoadResource(std::string(), file, *this); }) {
        loaded = T::LoadResource(text.value_or(std::string()), file, *this);
    } else {
        loaded = T::LoadResource(text.value_or(std::string()), file);
    }
    if (loaded) {
        _cache.emplace(key, loaded);
    }
    return loaded;
}

}  // namespace Quillbarrow::Engine
