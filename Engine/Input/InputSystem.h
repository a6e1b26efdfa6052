#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/RuntimeModule.h"
#include "Engine/Input/IPointerEventSource.h"
#include "Engine/Input/InputActionRegistry.h"
#include "Engine/Input/InputDeviceState.h"
#include "Engine/Input/PointerState.h"

namespace Quillbarrow::Engine {

// At FrameStage::Input: drains the pointer source, applies each event to the device state and
// hands it to every enabled action, in event order, so notifications arrive before the frame's
// scene callbacks run. Register it before any module that reads the pointer in the same stage.
class InputSystem final : public RuntimeModule {
public:
    explicit InputSystem(std::shared_ptr<IPointerEventSource> source = nullptr);

    // The current runtime's input system, or null.
    [[nodiscard]] static InputSystem* Find();

    void SetSource(std::shared_ptr<IPointerEventSource> source) { _source = std::move(source); }
    [[nodiscard]] const std::shared_ptr<InputActionRegistry>& Registry() const { return _registry; }
    [[nodiscard]] const InputDeviceState& Devices() const { return _devices; }
    [[nodiscard]] const PointerState& Pointer() const { return _pointer; }

    [[nodiscard]] FrameStages Stages() const override { return {FrameStage::Input}; }
    void Tick(FrameStage stage) override;
    // One input update; Tick runs it at the input stage.
    void Update();

private:
    void Apply(const PointerEvent& event);
    void ApplyMouse(const PointerEvent& event);
    [[nodiscard]] bool ApplyTouch(const PointerEvent& event);
    template <class Visit>
    void ForEachAction(Visit&& visit);

    std::shared_ptr<IPointerEventSource> _source;
    std::shared_ptr<InputActionRegistry> _registry = std::make_shared<InputActionRegistry>();
    InputDeviceState _devices;
    PointerState _pointer;
    std::vector<PointerEvent> _events;
};

}  // namespace Quillbarrow::Engine
