#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Tween/TweenCore.h"

namespace Quillbarrow::Engine::internal {

// Tweens and callbacks laid out on one time line. Items are visited in the order they were added.
// Callbacks run when the play head reaches them while playing forwards (a yoyo loop played back
// runs none). A restarted loop first sets every tween that has played back to its start values,
// latest first.
class SequenceCore final : public TweenCore {
public:
    // False (with a warning) when the tween cannot join (it has played, finished or is placed
    // already) or this sequence can no longer change (it has played or is placed itself).
    bool Insert(float atSeconds, const std::shared_ptr<TweenCore>& tween);
    bool Append(const std::shared_ptr<TweenCore>& tween) { return Insert(_duration, tween); }
    bool AppendCallback(std::function<void()> callback);
    bool AppendInterval(float seconds);

    [[nodiscard]] float LoopDuration() const override { return _duration; }

protected:
    void Render(float from, float to, bool forward) override;
    void OnLoopBegin(bool restarted) override;
    void OnRewind() override;

private:
    struct Item {
        float start = 0.0f;
        std::shared_ptr<TweenCore> tween;  // or else
        std::function<void()> callback;
        bool done = false;  // reached its end (a callback: ran) in this forward pass
    };

    [[nodiscard]] bool CanChange(std::string_view what) const;
    void PlayForward(float to);
    void PlayBackward(float from, float to);
    void ResetItems();

    std::vector<Item> _items;
    float _duration = 0.0f;
};

}  // namespace Quillbarrow::Engine::internal
