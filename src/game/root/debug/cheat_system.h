#pragma once

#include <string>
#include <vector>

#include "engine/ui/ui_view.h"
#include "game/economy/upgrades/upgrade_manager.h"
#include "game/framework/r_behaviour.h"
#include "game/root/debug/cheat_buttons.h"
#include "game/vocabulary/market.h"
#include "game/vocabulary/upgrade_type.h"

namespace zarv {

/// The testers' menu: currencies, experience, level presets, game speed, statue keys and wiping the saved game. Its
/// opening button shows only when cheat mode is on (`--cheats`, or the remote `cheat_menu`) at the first frame; in
/// normal play nothing shows it. No game code calls its commands: the menu's buttons do.
class CheatSystem : public RBehaviour {
public:
    struct Upgrade {
        UpgradeType Type{};
        int Level = 0;
        void Describe(Fields& fields) { fields("type", Type)("level", Level); }
    };
    struct BlackMarketUpgrade {
        BlackMarketUpgradeType Type{};
        /// The item's target level.
        int Value = 0;
        void Describe(Fields& fields) { fields("type", Type)("value", Value); }
    };
    /// What a player of one level would have bought by then.
    struct UpgradesByLevel {
        /// Counted from 0.
        int PlayerLevel = 0;
        int BlackMarketLevel = 0;
        std::vector<Upgrade> MainUpgrades;
        std::vector<BlackMarketUpgrade> DeepMarketUpgrades;
        std::vector<BlackMarketUpgrade> GreenMarketUpgrades;
        std::vector<BlackMarketUpgrade> BlackMarketUpgrades;
        void Describe(Fields& fields) {
            fields("playerLevel", PlayerLevel)("blackMarketLevel", BlackMarketLevel)("mainUpgrades", MainUpgrades)(
                "deepMarketUpgrades", DeepMarketUpgrades)("greenMarketUpgrades", GreenMarketUpgrades)(
                "blackMarketUpgrades", BlackMarketUpgrades);
        }
    };

    void Describe(Fields& fields) override {
        fields("cheatButtonView", cheatButtonView)("cheatView", cheatView)("upgrades", Upgrades);
    }
    void DescribeOperations(Operations& operations) override {
        operations("ShowCheatView", this, &CheatSystem::ShowCheatView)(
            "HideCheatView", this, &CheatSystem::HideCheatView)("IncreaseXP", this, &CheatSystem::IncreaseXP)(
            "IncreaseXPWithPlayerUpgrades", this, &CheatSystem::IncreaseXPWithPlayerUpgrades)(
            "GetRizidKeys", this, &CheatSystem::GetRizidKeys)("ResetAllCurrencies", this,
                                                              &CheatSystem::ResetAllCurrencies)(
            "ResetRizidRestTime", this, &CheatSystem::ResetRizidRestTime)("ResetCloud", this, &CheatSystem::ResetCloud)(
            "ResetCloudAndLocal", this, &CheatSystem::ResetCloudAndLocal)("QuitApplication", this,
                                                                          &CheatSystem::QuitApplication)(
            "CheckIntegrity", this, &CheatSystem::CheckIntegrity)("ClearCurrencyButtons", this,
                                                                  &CheatSystem::ClearCurrencyButtons);
    }
    void Construct(UpgradeManager& upgradeManager) { _upgradeManager = &upgradeManager; }
    void OnStart() override;
    /// The menu and its button give way to a cinematic or a ride, which the tester came to watch.
    void OnUpdate() override;

    void ShowCheatView();
    void HideCheatView();
    void IncreaseXP();
    void IncreaseXPWithPlayerUpgrades();
    void GetRizidKeys();
    void ResetAllCurrencies();
    void ResetRizidRestTime();
    void ResetCloud();
    void ResetCloudAndLocal();
    void QuitApplication();
    void CheckIntegrity();
    void ClearCurrencyButtons() { cheatCurrencyButtons.clear(); }
    /// The device's advertising identifier; this machine has none to give.
    static std::string GetAdId() { return {}; }

    const std::vector<CheatCurrencyButton*>& CurrencyButtons() const { return cheatCurrencyButtons; }

    std::vector<UpgradesByLevel> Upgrades;

private:
    void ApplyLevelPreset();
    Task<> QuitSoon();

    Ref<UiView> cheatButtonView;
    Ref<UiView> cheatView;
    std::vector<CheatCurrencyButton*> cheatCurrencyButtons;
    Ref<UpgradeManager> _upgradeManager;
};

}  // namespace zarv
