/*
 * Builds the economy from its template and constructs its parts by hand in a fixed order, so that
 * tests can read prices, stats and balances through the static managers. Saved data comes from the
 * shell's services.
 */
#pragma once

#include "game/app/shell_test.h"
#include "game/economy/configs_container.h"
#include "game/economy/experience/experience_manager.h"
#include "game/economy/market/black_market_manager.h"
#include "game/economy/stats/event_stat_mapping.h"
#include "game/economy/stats/stat_baseline.h"
#include "game/economy/stats/upgrade_stat_mapping.h"
#include "game/economy/wallet/economy_manager.h"

namespace zarv {

/// The shipped economy on the shell's services, without a world.
class EconomyTest : public ShellTest {
protected:
    /// Set remote values and saved state first.
    void StartEconomy() {
        // The configs come first and the stat mappings last. The upgrade manager is constructed
        // before the mapping that is handed it, so keep that order when adding a part.
        economy = Template("game/economy").Instantiate();
        economy->Require<ConfigsContainer>().Construct();
        economy->Require<EconomyManager>().Construct(Get<RDataCurrency>());
        economy->Require<ExperienceManager>().Construct(Get<RDataExperience>());
        economy->Require<BlackMarketManager>().Construct(Get<RDataBlackMarket>());
        Upgrades().Construct(Get<RDataUpgrade>());
        StatManager stats;
        stats.Construct();
        economy->Require<StatBaseline>().Construct(stats);
        economy->Require<UpgradeStatMapping>().Construct(Upgrades());
        economy->Require<EventStatMapping>().Construct(Get<RDataEventUpgrade>());
    }

    // Works only after StartEconomy(), because the economy reference is empty until then.
    UpgradeManager& Upgrades() const { return economy->Require<UpgradeManager>(); }
    static double Stat(StatName name) { return StatManager::GetStatByName(name).Value(); }
    static double Wallet(CurrencyType type) { return EconomyManager::GetCurrencyAmount(type); }

    Ref<Object> economy;
};

}  // namespace zarv
