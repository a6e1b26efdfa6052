#pragma once

#include "Scripts/Abstracts/Uis/BaseCurrencyDisplay.h"

namespace Quillbarrow::Uis {

// The gem balance, as a plain whole number.
class GemDisplay final : public Abstracts::Uis::BaseCurrencyDisplay {
public:
    using BaseCurrencyDisplay::BaseCurrencyDisplay;

protected:
    void AttachEventProcess() override;
};

}  // namespace Quillbarrow::Uis
