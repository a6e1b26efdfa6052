/*
 * Decides, for one scene, which concrete class answers each service interface. Managers authored
 * in the scene are looked up as components in its hierarchy, while the save service, its data
 * layer and the scene switcher are constructed by the container from the dependency types that end
 * their template argument lists.
 */
#include "Scripts/Concretes/Installers/ManagerInstaller.h"

#include "Engine/Di/Container.h"
#include "Engine/Storage/Preferences.h"
#include "Scripts/Concretes/DataAccessLayers/PlayerPrefsDataSaveLoadDal.h"
#include "Scripts/Concretes/Managers/AttractorManager.h"
#include "Scripts/Concretes/Managers/CardManager.h"
#include "Scripts/Concretes/Managers/ColorManager.h"
#include "Scripts/Concretes/Managers/EnemyManager.h"
#include "Scripts/Concretes/Managers/GameManager.h"
#include "Scripts/Concretes/Managers/GridManager.h"
#include "Scripts/Concretes/Managers/LevelManager.h"
#include "Scripts/Concretes/Managers/MenuManager.h"
#include "Scripts/Concretes/Managers/SaveLoadManager.h"
#include "Scripts/Concretes/Managers/ShopManager.h"
#include "Scripts/Concretes/Managers/SoundManager.h"
#include "Scripts/Concretes/Managers/VossaSceneManager.h"

namespace Quillbarrow::Installers {

using namespace Abstracts::Services;
using Abstracts::DataAccessLayers::IDataSaveLoadDal;

void ManagerInstaller::InstallBindings(Engine::Container& container) {
    container.BindFromComponentInHierarchy<IGameService, Managers::GameManager>();
    container.BindFromComponentInHierarchy<ISoundService, Managers::SoundManager>();
    container.BindFromComponentInHierarchy<ILevelService, Managers::LevelManager>();
    container.BindFromComponentInHierarchy<IShopService, Managers::ShopManager>();
    container.BindFromComponentInHierarchy<IMenuService, Managers::MenuManager>();
    // SaveLoadManager is built over IDataSaveLoadDal, which is bound in the statement after this
    // one. The order does no harm, because NonLazy objects are made when installation has ended
    // and both bindings are known by then.
    container.BindNew<ISaveLoadService, Managers::SaveLoadManager, IDataSaveLoadDal>(
        Engine::BindingCreation::NonLazy);
    container.BindNew<IDataSaveLoadDal, DataAccessLayers::PlayerPrefsDataSaveLoadDal,
                      Engine::Preferences>(Engine::BindingCreation::NonLazy);
    // Unlike the two save bindings, this one does not ask for early creation. Its IGameService is
    // the scene's GameManager bound above, and its Engine::SceneManager has to come from the
    // runtime's bindings.
    container.BindNew<IVossaSceneService, Managers::VossaSceneManager, IGameService,
                      Engine::SceneManager>();
    container.BindFromComponentInHierarchy<ICardService, Managers::CardManager>();
    container.BindFromComponentInHierarchy<IColorService, Managers::ColorManager>();
    container.BindFromComponentInHierarchy<IGridService, Managers::GridManager>();
    container.BindFromComponentInHierarchy<IAttractorService, Managers::AttractorManager>();
    container.BindFromComponentInHierarchy<IEnemyService, Managers::EnemyManager>();
}

}  // namespace Quillbarrow::Installers
