/*
 * Ties each configuration asset to a field name. The fields fill this instance's `configured` set,
 * not the published one, so a loaded value reaches the static getters only once Construct has
 * copied it.
 */
#include "game/economy/configs_container.h"

#include "game/economy/drops/drop_manager.h"
#include "game/economy/effects/text_manager_configs.h"
#include "game/economy/effects/vfx_manager_configs.h"
#include "game/economy/experience/experience_manager_configs.h"
#include "game/economy/stats/stat_collection.h"
#include "game/economy/upgrades/general_upgrade_collections.h"
#include "game/economy/wallet/currency_manager.h"

namespace zarv {

void ConfigsContainer::Describe(Fields& fields) {
    fields("currencyManagerConfigs", configured.currencyManagerConfigs)("dropCollection", configured.dropCollection);
    fields("vfxManagerConfigs", configured.vfxManagerConfigs);
    fields("generalUpgradeCollections", configured.generalUpgradeCollections);
    fields("experienceManagerConfigs", configured.experienceManagerConfigs);
    fields("textManagerConfigs", configured.textManagerConfigs)("statCollection", configured.statCollection);
}

}  // namespace zarv
