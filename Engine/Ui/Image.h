/*
 * Holds an image's sprite and fill settings; the setters only store them, and AppendDraws reads
 * them afresh each time draws are gathered.
 */
#pragma once

#include <algorithm>

#include "Engine/Render/Sprite.h"
#include "Engine/Ui/Graphic.h"

namespace Quillbarrow::Engine {

// A sprite stretched over the rectangle (a plain rectangle without one), optionally drawn only
// in part: filled horizontally, vertically or radially by the fill amount.
class Image : public Graphic {
public:
    // Simple makes AppendDraws ignore the fill settings, which keep their values for a later
    // switch to Filled.
    enum class Type { Simple, Filled };

    [[nodiscard]] const Engine::Sprite& Sprite() const { return _sprite; }
    void SetSprite(const Engine::Sprite& sprite) { _sprite = sprite; }
    [[nodiscard]] Type ImageType() const { return _type; }
    void SetImageType(Type type) { _type = type; }
    [[nodiscard]] Engine::FillMethod FillMethod() const { return _fillMethod; }
    void SetFillMethod(Engine::FillMethod method) { _fillMethod = method; }
    [[nodiscard]] float FillAmount() const { return _fillAmount; }
    // An amount of 1.5 is stored as 1 and -0.2 as 0; AppendDraws drops a filled image at 0 and
    // draws the whole sprite at 1.
    void SetFillAmount(float amount) { _fillAmount = std::clamp(amount, 0.0f, 1.0f); }
    [[nodiscard]] int FillOrigin() const { return _fillOrigin; }
    // Stored without a range check and passed on unchanged in the draw's fill.
    void SetFillOrigin(int origin) { _fillOrigin = origin; }
    [[nodiscard]] bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool clockwise) { _fillClockwise = clockwise; }

    void AppendDraws(DrawList& list, float alpha, float screenHeight) const override;

private:
    Engine::Sprite _sprite;
    Type _type = Type::Simple;
    Engine::FillMethod _fillMethod = Engine::FillMethod::Horizontal;
    float _fillAmount = 1.0f;
    int _fillOrigin = 0;
    bool _fillClockwise = true;
};

}  // namespace Quillbarrow::Engine
