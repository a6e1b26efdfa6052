#pragma once

namespace Quillbarrow::Engine {

class Collider2D;

// Implemented by components that want to hear when another collider starts touching a trigger
// collider on their object (or when their collider starts touching a trigger).
class ITriggerEnter2DHandler {
public:
    virtual ~ITriggerEnter2DHandler() = default;
    virtual void OnTriggerEnter2D(Collider2D& other) = 0;
};

}  // namespace Quillbarrow::Engine
