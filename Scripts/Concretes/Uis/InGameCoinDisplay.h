#pragma once

#include "Engine/Tween/Sequence.h"
#include "Engine/Tween/Tween.h"
#include "Scripts/Abstracts/Uis/BaseCurrencyDisplay.h"

namespace Quillbarrow::Uis {

// The in-battle coin balance. Each new balance is counted up (or down) to over half a second,
// from the number shown at that moment; a newer balance stops the running count and starts
// again from where it stood.
class InGameCoinDisplay : public Abstracts::Uis::BaseCurrencyDisplay {
public:
    static constexpr float CountSeconds = 0.5f;

    using BaseCurrencyDisplay::BaseCurrencyDisplay;

protected:
    void AttachEventProcess() override;
    void OnDisable() override;
    virtual void InsideAttachEventProcess(int value);
    virtual void AppendCallback(int value);

    // Stops what runs, makes a new sequence and starts counting to value; the number it starts
    // from.
    int BeginCount(int value);
    // Closes the sequence with the callback that writes value.
    void EndSequence(int value);
    // Stops the count and the sequence without completing them.
    void KillRunning();

    Engine::Tween _currentTween;
    Engine::Sequence _currentSequence;

private:
    // The number the text shows now; 0 when it is not a whole number.
    [[nodiscard]] int ShownNumber() const;
    void StartCount(int start, int value);
};

}  // namespace Quillbarrow::Uis
