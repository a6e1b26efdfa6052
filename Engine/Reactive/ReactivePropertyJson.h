#pragma once

#include <nlohmann/json.hpp>

#include "Engine/Reactive/ReactiveProperty.h"

namespace Quillbarrow::Engine {

// A reactive property reads and writes as its bare value, so an authored field is declared in
// content exactly like a plain one: "_gameState": 0.
template <class T>
void from_json(const nlohmann::json& json, ReactiveProperty<T>& property) {
    property.SetValue(json.get<T>());
}

template <class T>
void to_json(nlohmann::json& json, const ReactiveProperty<T>& property) {
    json = property.Value();
}

}  // namespace Quillbarrow::Engine
