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

namespace Session {
void LoadingStarted();
void LoadingEnded(double seconds);
void SessionStarted(double seconds);
}  // namespace Session

namespace Area {
void AreaUnlocked(int areaNumber);
void TutorialStarted();
void TutorialCompleted();
void DeepSeaReached();
void PlayerMovedToLevel(const std::string& areaName);
}  // namespace Area

namespace Player {
void NavigationStarted();
void StomachDumped(int maxCapacity, int loadedCapacity, double seconds);
/// Call it before the level increase is announced: it reports the level just completed.
void MainProgressionByLevel();
void MainProgressionByDeath(const MemberName& enemyType);
void MainProgressionByTime(int minutes);
void MainProgressionByEXP(int experience);
}  // namespace Player

namespace Bot {
void BotStomachDumped(int maxCapacity, int loadedCapacity, const MemberName& botType);
}  // namespace Bot

namespace Energy {
void EnergySystemStarted(int energyAmount);
void EnergyConsumed(int stomachCapacity, const std::string& droppedBy, double percentage, double seconds);
void EnergyGained(int gained, int current);
void EnergyDepleted();
}  // namespace Energy

namespace Economy {
/// `amount` is the change, negative for spending, and `finalAmount` the new total.
void Transaction(const MemberName& currency, double amount, double finalAmount, const std::string& source);
void ShopOpened(const std::string& source);
void ShopIAPPopupOpened(const std::string& source);
void IAPPopUpShown(const std::string& itemName, const std::string& openType);
void SubscriptionShopTapped(const std::string& source);
void SubscriptionTapped(const MemberName& subscription);
void SubscriptionTrialStarted(const MemberName& subscription);
void SubscriptionPurchased(const MemberName& subscription, double usdPrice, double localPrice);
void SubscriptionFailed(const MemberName& subscription, const std::string& reason);
void RWADShowed(const MemberName& currency, int amount);
void RWADTapped(const MemberName& currency, int amount);
void RWADStarted(const MemberName& currency, int amount);
void RWADCollected(const MemberName& currency, int amount);
void RWADClosed(const MemberName& currency, int amount);
void FreeGiftCollected(const std::string& source, const MemberName& gift);
void IAPItemPurchased(const MemberName& item, double usdPrice, double localPrice);
void IAPItemFailed(const MemberName& item, const std::string& reason);
void IAPTapped(const MemberName& item);
void RewardCollected(const MemberName& sourceType, const std::string& sourceName);
}  // namespace Economy

namespace Enemy {
void BossEngaged(const MemberName& boss);
void BossKilled(const MemberName& boss, int seconds);
}  // namespace Enemy

namespace Quest {
void QuestPanelOpened(const MemberName& quest, std::optional<int> order = {});
void QuestStart(const MemberName& quest, std::optional<int> order = {});
void QuestLocationArrived(const MemberName& quest, std::optional<int> order = {});
void QuestCompleted(const MemberName& quest, std::optional<int> order = {});
void QuestFindButtonTapped(const MemberName& quest, const std::string& extra = {});
void SendRepairStart(const std::string& panelName);
/// A skip is free once the repair's wait has finished, and paid before.
void SendRepairFinish(const std::string& panelName, bool waitHadFinished);
}  // namespace Quest

namespace Story {
void CutSceneActive(bool started);
/// The player has heard out the character of that quest.
void CutSceneNPCOpened(const MemberName& quest);
}  // namespace Story

namespace Upgrade {
void UpgradePanelOpened(const MemberName& panel);
void UpgradeMade(const MemberName& building, const MemberName& upgrade, int level, double value);
/// As `UpgradeMade`, for an upgrade of the creature itself.
void SendUpgrade(const MemberName& upgrade, int level, double value);
void BuildingUpgradeMade(const MemberName& building, int level);
}  // namespace Upgrade

namespace Mail {
void MailBoxOpened();
void MailRewardCollected(const std::string& mailType);
}  // namespace Mail

namespace Settings {
void SettingsOpened();
void SettingsChanged(const MemberName& item, bool on);
}  // namespace Settings

namespace LiveEvents {
void LiveEventPanelOpened(const MemberName& event);
void LiveEventRewardStepUnlocked(const MemberName& event, int step);
void LiveEventRewardStepCollected(const MemberName& event, int step);
void LiveEventProgressionByTime(const MemberName& event, int minutes, int step);
}  // namespace LiveEvents

}  // namespace RAnalytics

}  // namespace zarv
