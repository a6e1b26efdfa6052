/*
 * Bakes the owner's hierarchy into the default world on waking and keeps the handles made, so that
 * destruction can take those entities out again.
 */
#include "Engine/Ecs/Baking/SubScene.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Ecs/Baking/BakingContext.h"
#include "Engine/Ecs/World.h"

namespace Quillbarrow::Engine::Ecs {

void SubScene::Awake() {
    World* world = World::FindDefault();
    if (!world || !_bakers) {
        Log::Error("SubScene " + Owner().Name() +
                   (world ? ": no bakers were given" : ": the runtime has no default world") +
                   "; its objects are not baked.");
        return;
    }
    IRandomSource& random = _random ? *_random : RandomSource::Global();
    BakingContext context(world->Entities(), *_bakers, random);
    context.BakeHierarchy(Owner());
    // Copied, because the context and the list it returns by reference end with this function.
    _baked = context.MadeEntities();
}

void SubScene::OnDestroy() {
    World* world = World::FindDefault();
    if (!world) {
        return;
    }
    for (Entity entity : _baked) {
        // Entities destroyed since the bake are passed over.
        if (world->Entities().Exists(entity)) {
            world->Entities().DestroyEntity(entity);
        }
    }
    _baked.clear();
}

}  // namespace Quillbarrow::Engine::Ecs
