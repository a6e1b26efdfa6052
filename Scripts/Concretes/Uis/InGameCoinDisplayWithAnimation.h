#pragma once

#include "Engine/Core/Ref.h"
#include "Scripts/Concretes/Handlers/InGameCoinSpriteAnimationHandler.h"
#include "Scripts/Concretes/Uis/InGameCoinDisplay.h"

namespace Quillbarrow::Uis {

// The in-battle coin balance with its coin icon: a rising balance punches the icon while it
// counts, and the final value is written when the punch ends. Without an icon it counts as the
// plain display does.
class InGameCoinDisplayWithAnimation final : public InGameCoinDisplay {
public:
    explicit InGameCoinDisplayWithAnimation(Engine::Ref<Engine::Text> displayText = {},
                                            Engine::Ref<Handlers::InGameCoinSpriteAnimationHandler>
                                                inGameCoinSpriteAnimationHandler = {})
        : InGameCoinDisplay(std::move(displayText)),
          _inGameCoinSpriteAnimationHandler(std::move(inGameCoinSpriteAnimationHandler)) {}

protected:
    void Start() override;
    void OnDisable() override;
    void InsideAttachEventProcess(int value) override;
    void AppendCallback(int value) override;

private:
    void RestoreIcon();

    Engine::Ref<Handlers::InGameCoinSpriteAnimationHandler> _inGameCoinSpriteAnimationHandler;
};

}  // namespace Quillbarrow::Uis
