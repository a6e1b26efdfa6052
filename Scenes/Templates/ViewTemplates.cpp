/*
 * Assembles the record of pool templates that the pool manager is set up from. The overload
 * without arguments names a view class for each pooled kind and needs no services. The overload
 * with services starts from that record and then lets the projectile content fill in what it
 * loads, so both share one list of view classes.
 */
#include "Scenes/Templates/ViewTemplates.h"

#include "Scenes/Enemies/EnemyViewTemplate.h"
#include "Scenes/Projectiles/ProjectileViewContent.h"

#include "Scripts/Concretes/Controllers/ElfArcherProjectileVisualController.h"
#include "Scripts/Concretes/Controllers/ElfSoldierFxController.h"
#include "Scripts/Concretes/Controllers/EnemyVisualController.h"
#include "Scripts/Concretes/Controllers/HumanWarriorProjectileVisualController.h"
#include "Scripts/Concretes/Controllers/HumanWarriorSoldierFxController.h"
#include "Scripts/Concretes/Controllers/WizardProjectileVisualController.h"
#include "Scripts/Concretes/Controllers/WizardSoldierFxController.h"

namespace Quillbarrow::Scenes::Templates {

namespace {

template <class View>
Managers::PoolManager::Template ViewTemplate(const char* name) {
    // The view class is fixed by the template argument; name is only a label, and no second
    // argument is supplied.
    return Managers::PoolManager::Template::Of<View>(name, nullptr);
}

}  // namespace

Managers::PoolManager::Authored ViewTemplates::PoolManagerFields() {
    using namespace Controllers;
    Managers::PoolManager::Authored fields;
    // The enemy view has its own maker, unlike the projectile and soldier effect views below,
    // which differ only in class and name.
    fields.enemyVisualTemplate = Enemies::EnemyViewTemplate::Make();
    fields.wizardVisualTemplate =
        ViewTemplate<WizardProjectileVisualController>("WizardProjectile");
    fields.humanVisualTemplate =
        ViewTemplate<HumanWarriorProjectileVisualController>("HumanWarriorProjectile");
    fields.elfVisualTemplate =
        ViewTemplate<ElfArcherProjectileVisualController>("ElfArcherProjectile");
    fields.wizardSoldierFx = ViewTemplate<WizardSoldierFxController>("WizardSoldierFx");
    fields.humanWarriorSoldierFx =
        ViewTemplate<HumanWarriorSoldierFxController>("HumanWarriorSoldierFx");
    fields.elfSoldierFx = ViewTemplate<ElfSoldierFxController>("ElfSoldierFx");
    return fields;
}

Managers::PoolManager::Authored ViewTemplates::PoolManagerFields(const SceneServices& services) {
    Managers::PoolManager::Authored fields = PoolManagerFields();
    // Runs on the complete record, since FillPools works on the templates already in it.
    Projectiles::ProjectileViewContent::LoadTemplates(services).FillPools(fields);
    return fields;
}

}  // namespace Quillbarrow::Scenes::Templates
