#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "Engine/Core/ContentKind.h"
#include "Engine/Core/ContentReader.h"
#include "Engine/Core/Log.h"

namespace Quillbarrow::Engine {

// The one place where a name written in content becomes the thing it names. The code that makes
// a template, a sprite or an animator override adds it under its name before the content that
// names it is loaded; a data asset resolves every name as it reads it.
//
//   // at start-up, in the code that owns the things:
//   resources.Names().Add<ObjectTemplate>("Cards/SoldierCard", SoldierCardTemplate());
//   resources.Names().SetLookup<Sprite>(
//       [&library](std::string_view name) { return library.FindOptional(name); });
//   // in a data asset's LoadResource(text, file, resources):
//   _template = resources.Names().Resolve<ObjectTemplate>(content, "_template");
//   _sprites = resources.Names().ResolveAll<Sprite>(content, "_sprites");
//
// A name that is not known is reported with the file and field, as every content problem is
// ("Cards.json: _template: no template named \"Cards/Knight\"; using the placeholder."), and
// resolves to the kind's placeholder: something that is safe to use and plain to see (an empty
// object, a magenta square), never a null. An empty name means "none": it resolves to the
// placeholder without a report. So does every name of a kind that nothing serves in this
// runtime (no sprites without a renderer): there is nothing to check the name against.
class ContentRegistry {
public:
    template <class T>
    using Lookup = std::function<std::optional<T>(std::string_view name)>;

    // Adds a named thing. A name already added keeps its first value, with a warning.
    template <class T>
    void Add(std::string name, T value);
    // Names not added one by one are asked of the lookup (a library that holds its own names).
    template <class T>
    void SetLookup(Lookup<T> lookup);
    // Replaces the kind's default placeholder (one only known at run time).
    template <class T>
    void SetPlaceholder(T placeholder);
    // Forgets the lookup and the placeholder set for the kind, keeping what was added.
    template <class T>
    void ResetLookup();

    [[nodiscard]] bool Contains(std::type_index kind, std::string_view name) const;
    template <class T>
    [[nodiscard]] std::optional<T> Find(std::string_view name) const;
    template <class T>
    [[nodiscard]] T Placeholder() const;

    // The thing the content's field names; the placeholder (reported) when the name is unknown.
    template <class T>
    [[nodiscard]] T Resolve(const ContentReader& content, std::string_view field) const;
    // Every name of the field's list, each resolved as Resolve does.
    template <class T>
    [[nodiscard]] std::vector<T> ResolveAll(const ContentReader& content,
                                            std::string_view field) const;

private:
    struct TableBase {
        virtual ~TableBase() = default;
        [[nodiscard]] virtual bool Contains(std::string_view name) const = 0;
    };
    template <class T>
    struct Table final : TableBase {
        std::unordered_map<std::string, T> values;
        Lookup<T> lookup;
        std::optional<T> placeholder;

        [[nodiscard]] std::optional<T> Find(std::string_view name) const {
            if (const auto it = values.find(std::string(name)); it != values.end()) {
                return it->second;
            }
            return lookup ? lookup(name) : std::nullopt;
        }
        [[nodiscard]] bool Contains(std::string_view name) const override {
            return Find(name).has_value();
        }
    };

    template <class T>
    Table<T>& TableOf();
    template <class T>
    [[nodiscard]] const Table<T>* FindTable() const;
    template <class T>
    [[nodiscard]] T ResolveName(const ContentReader& at, std::string_view field,
                                const std::string& name) const;

    std::unordered_map<std::type_index, std::unique_ptr<TableBase>> _tables;
};

template <class T>
ContentRegistry::Table<T>& ContentRegistry::TableOf() {
    std::unique_ptr<TableBase>& table = _tables[typeid(T)];
    if (!table) {
        table = std::make_unique<Table<T>>();
    }
    return static_cast<Table<T>&>(*table);
}

template <class T>
const ContentRegistry::Table<T>* ContentRegistry::FindTable() const {
    const auto it = _tables.find(typeid(T));
    return it == _tables.end() ? nullptr : static_cast<const Table<T>*>(it->second.get());
}

template <class T>
void ContentRegistry::Add(std::string name, T value) {
    Table<T>& table = TableOf<T>();
    if (table.values.contains(name)) {
        Log::Warning(std::string("The ") + ContentKind<T>::Name + " " + ContentReader::Quote(name) +
                     " is added twice; the first is kept.");
        return;
    }
    table.values.emplace(std::move(name), std::move(value));
}

template <class T>
void ContentRegistry::SetLookup(Lookup<T> lookup) {
    TableOf<T>().lookup = std::move(lookup);
}

template <class T>
void ContentRegistry::SetPlaceholder(T placeholder) {
    TableOf<T>().placeholder = std::move(placeholder);
}

template <class T>
void ContentRegistry::ResetLookup() {
    Table<T>& table = TableOf<T>();
    table.lookup = nullptr;
    table.placeholder.reset();
}

inline bool ContentRegistry::Contains(std::type_index kind, std::string_view name) const {
    const auto it = _tables.find(kind);
    return it != _tables.end() && it->second->Contains(name);
}

template <class T>
std::optional<T> ContentRegistry::Find(std::string_view name) const {
    const Table<T>* table = FindTable<T>();
    return table ? table->Find(name) : std::nullopt;
}

template <class T>
T ContentRegistry::Placeholder() const {
    const Table<T>* table = FindTable<T>();
    return table && table->placeholder ? *table->placeholder : ContentKind<T>::Placeholder();
}

template <class T>
T ContentRegistry::ResolveName(const ContentReader& at, std::string_view field,
                               const std::string& name) const {
    const Table<T>* table = FindTable<T>();
    if (name.empty() || !table || (table->values.empty() && !table->lookup)) {
        return Placeholder<T>();
    }
    if (std::optional<T> found = table->Find(name)) {
        return *std::move(found);
    }
    at.Warn(field, std::string("no ") + ContentKind<T>::Name + " named " +
                       ContentReader::Quote(name) + "; using the placeholder.");
    return Placeholder<T>();
}

template <class T>
T ContentRegistry::Resolve(const ContentReader& content, std::string_view field) const {
    return ResolveName<T>(content, field, content.String(field, ""));
}

template <class T>
std::vector<T> ContentRegistry::ResolveAll(const ContentReader& content,
                                           std::string_view field) const {
    std::vector<T> values;
    for (const ContentReader& item : content.Array(field)) {
        values.push_back(ResolveName<T>(item, "", item.String("", "")));
    }
    return values;
}

}  // namespace Quillbarrow::Engine
