#pragma once

#include <optional>
#include <string>

#include "engine/core/enum.h"
#include "engine/core/static.h"

namespace zarv {

/// A member of any enumeration, which analytics report by its name.
struct MemberName {
    template <NamedEnum E>
    MemberName(E member) : text(EnumName(member)) {}

    std::string text;
};

/// What the player does, reported to the publisher, in groups: `RAnalytics::Area::TutorialStarted()`. Events carry the
/// player's level as shown. Nothing is sent while `fireEvents` is off, and only `Session` sends before the saved game
/// is at hand (see analytics_context.h).
namespace RAnalytics {

inline Static<bool> fireEvents;

struct SessionInfo {
    static void LoadingStarted();
    static void LoadingEnded(double seconds);
    static void SessionStarted(double seconds);
};
using Session = SessionInfo;

struct AreaInfo {
    static void AreaUnlocked(int areaNumber);
    static void TutorialStarted();
    static void TutorialCompleted();
    static void DeepSeaReached();
    static void PlayerMovedToLevel(const std::string& areaName);
};
using Area = AreaInfo;

struct PlayerInfo {
    static void NavigationStarted();
    static void StomachDumped(int maxCapacity, int loadedCapacity, double seconds);
    /// Call it before the level increase is announced: it reports the level just completed.
    static void MainProgressionByLevel();
    static void MainProgressionByDeath(const MemberName& enemyType);
    static void MainProgressionByTime(int minutes);
    static void MainProgressionByEXP(int experience);
};
using Player = PlayerInfo;

struct BotInfo {
    static void BotStomachDumped(int maxCapacity, int loadedCapacity, const MemberName& botType);
};
using Bot = BotInfo;

struct EnergyInfo {
    static void EnergySystemStarted(int energyAmount);
    static void EnergyConsumed(int stomachCapacity, const std::string& droppedBy, double percentage, double seconds);
    static void EnergyGained(int gained, int current);
    static void EnergyDepleted();
};
using Energy = EnergyInfo;

struct EconomyInfo {
    /// `amount` is the change, negative for spending, and `finalAmount` the new total.
    static void Transaction(const MemberName& currency, double amount, double finalAmount, const std::string& source);
    static void ShopOpened(const std::string& source);
    static void ShopIAPPopupOpened(const std::string& source);
    static void IAPPopUpShown(const std::string& itemName, const std::string& openType);
    static void SubscriptionShopTapped(const std::string& source);
    static void SubscriptionTapped(const MemberName& subscription);
    static void SubscriptionTrialStarted(const MemberName& subscription);
    static void SubscriptionPurchased(const MemberName& subscription, double usdPrice, double localPrice);
    static void SubscriptionFailed(const MemberName& subscription, const std::string& reason);
    static void RWADShowed(const MemberName& currency, int amount);
    static void RWADTapped(const MemberName& currency, int amount);
    static void RWADStarted(const MemberName& currency, int amount);
    static void RWADCollected(const MemberName& currency, int amount);
    static void RWADClosed(const MemberName& currency, int amount);
    static void FreeGiftCollected(const std::string& source, const MemberName& gift);
    static void IAPItemPurchased(const MemberName& item, double usdPrice, double localPrice);
    static void IAPItemFailed(const MemberName& item, const std::string& reason);
    static void IAPTapped(const MemberName& item);
    static void RewardCollected(const MemberName& sourceType, const std::string& sourceName);
};
using Economy = EconomyInfo;

struct FarmFactoryInfo {
    static void FarmOpened(const MemberName& farm);
    static void FarmCurrencyCollected(const MemberName& currency, int amount);
    /// The level reached, from 1.
    static void PearlFarmUpdated(int level);
};
using Farm = FarmFactoryInfo;

struct EnemyInfo {
    static void BossEngaged(const MemberName& boss);
    static void BossKilled(const MemberName& boss, int seconds);
};
using Enemy = EnemyInfo;

struct QuestInfo {
    static void QuestPanelOpened(const MemberName& quest, std::optional<int> order = {});
    static void QuestStart(const MemberName& quest, std::optional<int> order = {});
    static void QuestLocationArrived(const MemberName& quest, std::optional<int> order = {});
    static void QuestCompleted(const MemberName& quest, std::optional<int> order = {});
    static void QuestFindButtonTapped(const MemberName& quest, const std::string& extra = {});
    static void SendRepairStart(const std::string& panelName);
    /// A skip is free once the repair's wait has finished, and paid before.
    static void SendRepairFinish(const std::string& panelName, bool waitHadFinished);
};
using Quest = QuestInfo;

struct StoryInfo {
    static void CutSceneActive(bool started);
    /// The player has heard out the character of that quest.
    static void CutSceneNPCOpened(const MemberName& quest);
};
using Story = StoryInfo;

struct UpgradeInfo {
    static void UpgradePanelOpened(const MemberName& panel);
    static void UpgradeMade(const MemberName& building, const MemberName& upgrade, int level, double value);
    /// As `UpgradeMade`, for an upgrade of the creature itself.
    static void SendUpgrade(const MemberName& upgrade, int level, double value);
    static void BuildingUpgradeMade(const MemberName& building, int level);
};
using Upgrade = UpgradeInfo;

struct MailInfo {
    static void MailBoxOpened();
    static void MailRewardCollected(const std::string& mailType);
};
using Mail = MailInfo;

struct SettingsInfo {
    static void SettingsOpened();
    static void SettingsChanged(const MemberName& item, bool on);
};
using Settings = SettingsInfo;

struct LiveEventInfo {
    static void LiveEventPanelOpened(const MemberName& event);
    static void LiveEventRewardStepUnlocked(const MemberName& event, int step);
    static void LiveEventRewardStepCollected(const MemberName& event, int step);
    static void LiveEventProgressionByTime(const MemberName& event, int minutes, int step);
};
using LiveEvents = LiveEventInfo;

struct PuzzleInfo {
    /// A teleport has set off, or has arrived.
    static void TeleportActivated(bool started);
};
using Puzzle = PuzzleInfo;

}  // namespace RAnalytics

}  // namespace zarv
