/*
 * Carries out the commands of a testers' menu through the game's own managers and events. The
 * level preset takes the longest path: a gain of experience settles the level, the level picks an
 * entry of Upgrades, and that entry drives the upgrade manager and then the three markets. The
 * wiping commands rewrite storage and quit shortly after. Start-up and CheckIntegrity share the
 * list of currency buttons, and both fill it from the menu only while it is empty.
 */
#include "game/root/debug/cheat_system.h"

#include "engine/async/wait.h"
#include "engine/core/engine_prefs.h"
#include "engine/core/log.h"
#include "engine/scene/application.h"
#include "game/app/events/base_events.h"
#include "game/app/queue/player_holds.h"
#include "game/app/remote/remote_manager.h"
#include "game/companions/companion/rizid_local_data.h"
#include "game/economy/experience/experience_manager.h"
#include "game/economy/market/b_market_bus_system.h"
#include "game/economy/market/b_market_upgrade_core.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/persistence/prefs/local_prefs.h"
#include "game/persistence/prefs/local_prefs_repository.h"
#include "game/persistence/storage/r_storage.h"
#include "game/persistence/storage/r_storage_manager.h"

namespace zarv {

namespace {

constexpr CurrencyType kStatueKeys[] = {CurrencyType::mq_gt_key_blue,   CurrencyType::mq_gt_key_green,
                                        CurrencyType::mq_gt_key_orange, CurrencyType::mq_gt_key_pink,
                                        CurrencyType::mq_gt_key_purple, CurrencyType::mq_gt_key_red,
                                        CurrencyType::mq_gt_key_yellow};

// Inactive objects are searched too, so a market whose screen is closed is still found. The first
// core of the type wins, and null means none is loaded.
BMarketUpgradeCore* FindMarket(MarketType type) {
    for (BMarketUpgradeCore* core : FindAllInScenes<BMarketUpgradeCore>(Search::IncludeInactive))
        if (core->MarketType() == type) return core;
    return nullptr;
}

/// Levels the market up to its target, then each item to its own.
void LevelMarket(MarketType type, const std::vector<CheatSystem::BlackMarketUpgrade>& items, int targetLevel) {
    BMarketUpgradeCore* core = FindMarket(type);
    if (!core) {
        Log::Warning("No {} market is loaded to take the level's preset", EnumName(type));
        return;
    }
    while (core->Level() < targetLevel) core->LevelUp();
    // Items are only ever raised: one at level 2 with a target of 4 is upgraded twice, and one
    // already at 5 is left alone. The level is read back after each step, so the target must be
    // one the item can reach.
    for (const CheatSystem::BlackMarketUpgrade& item : items)
        while (core->GetUpgradeItemLevel(item.Type) < item.Value) core->UpgradeItemLevel(item.Type);
}

}  // namespace

void CheatSystem::OnStart() {
    if (RemoteManager::IsInCheatMode() && cheatButtonView) cheatButtonView->ShowInstantly();
    if (cheatCurrencyButtons.empty() && cheatView)
        cheatCurrencyButtons = cheatView->FindAllInChildren<CheatCurrencyButton>(Search::IncludeInactive);
    for (CheatCurrencyButton* button : cheatCurrencyButtons) button->Init();
}

void CheatSystem::OnUpdate() {
    if (!cheatView || !cheatView->IsShown() || !PlayerHolds::IsInACinematic()) return;
    cheatView->Hide();
}

void CheatSystem::ShowCheatView() {
    if (cheatView) cheatView->Show();
}

void CheatSystem::HideCheatView() {
    if (cheatView) cheatView->Hide();
}

void CheatSystem::IncreaseXP() {
    const auto [experience, needed] = ExperienceManager::GetCurrentAndMaxExp();
    // Gains just what the level still lacks: with 30 of 100 held, 70 is added.
    ExperienceManager::Gain(static_cast<float>(needed - experience), false);
    if (ExperienceManager::GetCurrentLevel() == 1) LocalPrefs::SetBool("TutorialFinish", false);
}

void CheatSystem::IncreaseXPWithPlayerUpgrades() {
    IncreaseXP();
    ApplyLevelPreset();
}

void CheatSystem::ApplyLevelPreset() {
    const int level = ExperienceManager::GetCurrentLevel();
    // The match is exact: with presets for 3 and 5, a player at 4 gets neither, and nothing below
    // runs.
    const auto preset = std::ranges::find(Upgrades, level, &UpgradesByLevel::PlayerLevel);
    if (preset == Upgrades.end()) {
        Log::Warning("Player level {} için herhangi bir yükseltme bulunamadı.", level);
        return;
    }
    // Without the manager the main upgrades are skipped, yet the markets below still take theirs.
    if (_upgradeManager) {
        for (const Upgrade& upgrade : preset->MainUpgrades) {
            for (int step = UpgradeManager::GetUpgradeLevel(upgrade.Type); step < upgrade.Level; ++step)
                _upgradeManager->IncreaseUpgradeLevel(upgrade.Type);
        }
    }
    if (level == 6) {
        EventManager::Base::OnRocketCompleted.Invoke();
        EventManager::Base::OnDivoziCompleted.Invoke();
    }
    // A target of 0 leaves the market's own level as it is and raises only its items; the preset
    // holds a market level for the black market alone.
    LevelMarket(MarketType::Ice, preset->DeepMarketUpgrades, 0);
    LevelMarket(MarketType::Green, preset->GreenMarketUpgrades, 0);
    LevelMarket(MarketType::Black, preset->BlackMarketUpgrades, preset->BlackMarketLevel);
    // Every type is announced, in the preset or not, and only after all three markets have been
    // raised.
    for (const BlackMarketUpgradeType type : EnumValues<BlackMarketUpgradeType>())
        BMarketBusSystem::OnBlackMarketUpgradePurchased.Invoke(type);
}

void CheatSystem::GetRizidKeys() {
    for (const CurrencyType key : kStatueKeys) EconomyManager::SetCurrencyAmount(key, 1, "");
}

void CheatSystem::ResetAllCurrencies() {
    // The name is searched anywhere, not just at its start: c_pearl is cleared, while
    // mq_gt_key_red has no such part and keeps its amount.
    for (const CurrencyType type : EnumValues<CurrencyType>())
        if (EnumName(type).find("c_") != std::string::npos) EconomyManager::SetCurrencyAmount(type, 0, "");
}

void CheatSystem::ResetRizidRestTime() {
    CompanionSystem::RizidEvents::ResetRizidWaitTime.Invoke();
}

void CheatSystem::ResetCloud() {
    RStorage::Instance().Construct();
    RStorageManager::SaveStorage();
    EnginePrefs::DeleteAll();
    Run(QuitSoon());
}

void CheatSystem::ResetCloudAndLocal() {
    // Clearing the tables and the repository's records before writing is what resets the local store: writing back
    // what memory holds would keep every value.
    LocalPrefs::ClearAll();
    LocalPrefsRepository::ClearCache();
    LocalPrefs::Save(LocalPrefs::defaultFileName);
    // Comes last because it also schedules the quit, and the emptied local store must be written
    // by then.
    ResetCloud();
}

void CheatSystem::QuitApplication() {
    Application::RequestQuit();
}

void CheatSystem::CheckIntegrity() {
    if (cheatCurrencyButtons.empty() && cheatView)
        cheatCurrencyButtons = cheatView->FindAllInChildren<CheatCurrencyButton>(Search::IncludeInactive);
    std::size_t next = 0;
    for (const CurrencyType type : EnumValues<CurrencyType>()) {
        if (type == CurrencyType::All) continue;
        // Currencies beyond the last button go without one. All is skipped before a button is
        // taken, so it leaves no gap in the row.
        if (next >= cheatCurrencyButtons.size()) break;
        CheatCurrencyButton& button = *cheatCurrencyButtons[next++];
        button.SetCurrency(type);
        button.Init();
    }
}

Task<> CheatSystem::QuitSoon() {
    co_await Delay(1, Clock::Scaled);
    Application::RequestQuit();
}

}  // namespace zarv
