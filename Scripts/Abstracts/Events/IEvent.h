#pragma once

#include <concepts>

namespace Quillbarrow::Abstracts::Events {

// Marker base of every event struct. Events are small values, copied into every raise.
struct IEvent {};

template <class T>
concept EventType = std::derived_from<T, IEvent> && std::copy_constructible<T>;

}  // namespace Quillbarrow::Abstracts::Events
