#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Engine/Core/Lifetime.h"
#include "Engine/Core/RuntimeModule.h"
#include "Engine/Render/CameraView.h"
#include "Engine/Render/DebugLine.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/IRenderBackend.h"
#include "Engine/Render/SpriteLibrary.h"

namespace Quillbarrow::Engine {

class Renderer;
class Resources;
class Scene;

// Builds each frame's draw list at the draw stage (world renderers sorted by layer, order and
// hierarchy; then the UI passes; then the GUI labels of this frame) and hands it to the
// backend; presents at the present stage. Made while a runtime is current, it reads every
// sprite definition file of Content/Sprites/ and serves those names, and the materials of
// Content/Materials/, to the runtime's content registry while it lives.
class RenderModule final : public RuntimeModule {
public:
    // Keeps a UI pass in the frame while it lives; harmless if the module goes first.
    class UiPass {
    public:
        UiPass() = default;
        UiPass(UiPass&& other) noexcept { *this = std::move(other); }
        UiPass& operator=(UiPass&& other) noexcept;
        ~UiPass() { Reset(); }
        void Reset();

    private:
        friend class RenderModule;
        UiPass(RenderModule& module, int id)
            : _module(&module), _alive(module._lifetime.Token()), _id(id) {}

        RenderModule* _module = nullptr;
        LifetimeToken _alive;
        int _id = 0;
    };

    static constexpr std::string_view SpriteFolder = "Sprites";

    explicit RenderModule(std::unique_ptr<IRenderBackend> backend);
    ~RenderModule() override;

    // The current runtime's render module, or null.
    [[nodiscard]] static RenderModule* Find();

    [[nodiscard]] SpriteLibrary& Sprites() { return _sprites; }
    [[nodiscard]] IRenderBackend& Backend() { return *_backend; }
    [[nodiscard]] const DrawList& LastFrame() const { return _frame; }

    // Adds a pass drawn after the world and before the GUI labels, in the order added, for as
    // long as the returned handle lives.
    [[nodiscard]] UiPass AddUiPass(std::function<void(DrawList&)> pass);
    void QueueLabel(TextDraw label) { _labels.push_back(std::move(label)); }
    void QueueDebugLine(const DebugLine& line) { _debugLines.push_back(line); }
    [[nodiscard]] const std::vector<DebugLine>& DebugLines() const { return _debugLines; }

    [[nodiscard]] FrameStages Stages() const override {
        return {FrameStage::Draw, FrameStage::Present};
    }
    void Tick(FrameStage stage) override;

private:
    struct SortItem {
        std::uint64_t key;  // layer, then order in layer, as one unsigned number
        std::size_t sequence;
        const Renderer* renderer;
        bool operator==(const SortItem&) const = default;
    };

    void BuildFrame();
    void AppendDebugLines(const CameraView& view);
    void CollectRenderers(Scene& scene);
    void SortRenderers();

    std::unique_ptr<IRenderBackend> _backend;
    Resources* _resources = nullptr;  // the runtime's; it outlives its modules
    SpriteLibrary _sprites;
    DrawList _frame;
    std::vector<SortItem> _sorted;
    std::vector<SortItem> _lastCollected;  // before and after the last sort
    std::vector<SortItem> _lastSorted;
    void RemoveUiPass(int id);

    std::vector<std::pair<int, std::function<void(DrawList&)>>> _uiPasses;
    std::vector<TextDraw> _labels;
    std::vector<DebugLine> _debugLines;
    int _nextPassId = 1;
    Lifetime _lifetime;
};

}  // namespace Quillbarrow::Engine
