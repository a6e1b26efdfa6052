/*
 * Exposes a battle's enemy count as a reactive property, which callers can subscribe to as well as
 * read.
 */
#pragma once

#include "Engine/Reactive/ReactiveProperty.h"

namespace Quillbarrow::Abstracts::Services {

// The battle's live enemy count.
class IEnemyService {
public:
    virtual ~IEnemyService() = default;

    virtual void SetMaxEnemyCount(int maxEnemyCount) = 0;
    [[nodiscard]] virtual Engine::ReactiveProperty<int>& CurrentEnemyCount() = 0;
};

}  // namespace Quillbarrow::Abstracts::Services
