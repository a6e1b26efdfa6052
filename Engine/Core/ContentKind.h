#pragma once

namespace Quillbarrow::Engine {

// What the content registry needs to know of a kind of named content: its name in messages and
// the placeholder an unknown name resolves to. Specialised beside each kind:
//   template <> struct ContentKind<ObjectTemplate> {
//       static constexpr const char* Name = "template";
//       static ObjectTemplate Placeholder();
//   };
template <class T>
struct ContentKind;

}  // namespace Quillbarrow::Engine
