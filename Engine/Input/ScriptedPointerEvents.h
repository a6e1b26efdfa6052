#pragma once

#include <vector>

#include "Engine/Input/IPointerEventSource.h"

namespace Quillbarrow::Engine {

// Pointer events queued by hand (tests, scripted players); handed out at the next input update.
class ScriptedPointerEvents final : public IPointerEventSource {
public:
    void Push(PointerEvent event) { _queued.push_back(event); }
    void MouseMove(Float2 position);
    void MouseDown(Float2 position, MouseButton button = MouseButton::Left);
    void MouseUp(Float2 position, MouseButton button = MouseButton::Left);
    void TouchDown(Float2 position, long long fingerId = 0);
    void TouchMove(Float2 position, long long fingerId = 0);
    void TouchUp(Float2 position, long long fingerId = 0);

    void Drain(std::vector<PointerEvent>& into) override;

private:
    std::vector<PointerEvent> _queued;
};

}  // namespace Quillbarrow::Engine
