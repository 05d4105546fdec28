/*
 * Implements the goals a quest of the chain can have, driven by game events. Setup() copies the
 * target out of the settings. OnQuestStarted() reports target and progress through UpdateQuest(),
 * returns when Completed() holds, and otherwise subscribes handlers that report further progress.
 * Where a goal may have been met earlier, CheckAlreadyCompleted() looks at the current game state
 * and DelayedUpdate() reports the target as reached. OnQuestCompleted() removes the progress
 * handlers. After the first report, Initial() stands in the target's place.
 */
#include "game/progression/linearquests/lquest_types.h"

#include <algorithm>
#include <cmath>

#include "game/app/events/bot_shop_events.h"
#include "game/app/events/economy_events.h"
#include "game/app/events/farm_events.h"
#include "game/app/events/player_events.h"
#include "game/app/events/quest_events.h"
#include "game/app/events/upgrade_events.h"
#include "game/economy/configs_container.h"
#include "game/economy/experience/experience_manager.h"
#include "game/economy/experience/experience_manager_configs.h"
#include "game/economy/market/b_market_bus_system.h"
#include "game/economy/market/black_market_manager.h"
#include "game/economy/upgrades/upgrade_manager.h"
#include "game/economy/wallet/currency_manager.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/mainquest/quests/quest_manager.h"
#include "game/mainquest/rocket/control_panel_controller.h"
#include "game/mainquest/statuegate/divozi_hud.h"

namespace zarv {
namespace {

/// The bots of the Coral Sea.
constexpr int kFirstBotArea = 1;
/// From here on the statue gate has long been visited.
constexpr int kLevelPastTheStatueGate = 6;

// Drops the fraction rather than rounding, so a target of 2.9 asks for 2.
int Whole(float value) {
    return static_cast<int>(value);
}

// An asset that isn't assigned gives an empty sprite instead of being dereferenced.
template <class T>
Sprite IconOf(const Asset<T>& collection, auto key) {
    return collection ? collection->GetIcon(key) : Sprite();
}

}  // namespace

Sprite QuestIconDataSO::GetQuestManIcon(QuestNameLibrary quest) const {
    const auto row = std::ranges::find(questManIconDataList, quest, &QuestManIconData::questNameLibrary);
    return row == questManIconDataList.end() ? Sprite() : row->icon;
}

// The checks for these two quests ask the rudder panel besides the quest record.
bool GiverQuestItem::IsSubmarineQuest(QuestNameLibrary quest) {
    return quest == QuestNameLibrary::CatchTheSubMarine || quest == QuestNameLibrary::CatchTheOrca;
}

// Searches the scenes afresh on every call and rebuilds the panel list, so the result follows
// panels that came or went. Inactive panels count too. The first panel of the submarine type is
// kept; the result is null when there is none, and callers must test it.
ControlPanelController* GiverQuestItem::FindRudderPanel() {
    controlPanelControllers.clear();
    rudderPanelController = nullptr;
    for (ControlPanelController* panel : FindAllInScenes<ControlPanelController>(Search::IncludeInactive)) {
        controlPanelControllers.emplace_back(panel);
        if (!rudderPanelController && panel->Type() == CurrencyType::mq_submarine_0_v104) rudderPanelController = panel;
    }
    return rudderPanelController.Get();
}

// Only an index above 0 counts as started: 0 gives false, 1 gives true. No panel also gives false.
bool GiverQuestItem::RudderPanelStarted() {
    const ControlPanelController* panel = FindRudderPanel();
    return panel && panel->LocalData().currentQuestIndex > 0;
}

// Looks the quest up by the text of its enum name, so renaming an enumerator would change the key.
// Null when there is no data for the quest or the data holds no detail; callers must test for
// that.
std::shared_ptr<QuestDetailData> GiverQuestItem::Record(QuestNameLibrary quest) {
    const std::shared_ptr<QuestData> data = QuestManager::GetQuestDetails(std::string(EnumName(quest)));
    return data ? data->questDetailData : nullptr;
}

// Take a quest.

void LQuestAdd::Describe(Fields& fields) {
    QuestItem::Describe(fields);
    fields("questIconData", questIconData);
}

void LQuestAdd::Setup(const LQuestSettings& settings) {
    QuestItem::Setup(settings);
    SetDescription(settings.description);
    requiredQuestCount = Whole(settings.targetCount);
    questName = settings.questNameLibrary;
    if (questIconData) SetIcon(questIconData->GetQuestManIcon(questName));
}

// Any trace of the quest having been handed out is enough: the hint flag is set, it is running,
// waits to be collected, or is done. A quest without a record counts as not taken.
bool LQuestAdd::CheckAlreadyCompleted() {
    if (IsSubmarineQuest(questName) && RudderPanelStarted()) return true;
    const std::shared_ptr<QuestDetailData> record = Record(questName);
    if (!record) return false;
    return record->isShowFirstTimeHint || record->isQuestCompleted || record->state == QuestState::Completed ||
           record->state == QuestState::Ongoing || record->state == QuestState::NeedCollected;
}

// The saved progress is reported first, so that Completed() can judge it: with a target of 1 and a
// saved 1 nothing is subscribed. Both early returns keep the handler from being added to a quest
// that is over or about to be.
void LQuestAdd::OnQuestStarted(float startProgress) {
    currentQuestCount = Whole(startProgress);
    UpdateQuest(static_cast<float>(requiredQuestCount), static_cast<float>(currentQuestCount));
    if (Completed()) return;
    if (CheckAlreadyCompleted()) return DelayedUpdate(Initial(), Initial());
    EventManager::Quest::OnQuestAdded.Add(this, &LQuestAdd::OnQuestAdded);
}

// The count goes up before it is reported, so the first matching quest turns 0 into 1.
void LQuestAdd::OnQuestAdded(const std::shared_ptr<QuestDetails>& quest) {
    if (!quest || quest->name != questName) return;
    UpdateQuest(Initial(), static_cast<float>(++currentQuestCount));
}

void LQuestAdd::OnQuestCompleted() {
    EventManager::Quest::OnQuestAdded.Remove(this, &LQuestAdd::OnQuestAdded);
}

// Reach a level.

void LQuestCatchFish::Setup(const LQuestSettings& settings) {
    QuestItem::Setup(settings);
    SetDescription(settings.description);
    requiredLevel = Whole(settings.targetCount);
}

bool LQuestCatchFish::CheckAlreadyCompleted() {
    return ExperienceManager::GetShowingLevel() >= requiredLevel;
}

// The saved progress is ignored, since the experience is read live from the manager.
void LQuestCatchFish::OnQuestStarted(float /*startProgress*/) {
    // The level before the one to reach is what there is to fill; a target past either end of the table reads its
    // nearest row.
    const std::vector<int>& table = ConfigsContainer::ExperienceManagerConfigs().experienceValues;
    // To reach level 5 the row is 5 - 2 = 3; a target of 1 gives -1, raised to 0. That happens
    // while the value is still an int, because a negative number turned into size_t would be huge
    // and clamp to the last row. The empty test comes first, as size() - 1 would wrap around on an
    // empty table.
    requiredExp =
        table.empty() ? 0 : table[std::clamp<std::size_t>(std::max(requiredLevel - 2, 0), 0, table.size() - 1)];
    currentExp = static_cast<float>(ExperienceManager::GetCurrentAndMaxExp().first);
    UpdateQuest(static_cast<float>(requiredExp), currentExp);
    if (Completed()) return;
    if (CheckAlreadyCompleted()) return DelayedUpdate(Initial(), Initial());
    EventManager::Player::OnGainExperience.Add(this, &LQuestCatchFish::OnGainExperience);
    EventManager::Player::OnLevelIncreased.Add(this, &LQuestCatchFish::OnGainExperience);
}

// Runs for gained experience and for a new level alike. Once the level is reached it reports the
// target itself, so completion doesn't hang on the experience count, which may be low just after a
// new level.
void LQuestCatchFish::OnGainExperience() {
    // The level itself is the goal: the experience within it is only the bar on the way.
    currentExp =
        CheckAlreadyCompleted() ? Initial() : static_cast<float>(ExperienceManager::GetCurrentAndMaxExp().first);
    UpdateQuest(Initial(), currentExp);
}

void LQuestCatchFish::OnQuestCompleted() {
    EventManager::Player::OnGainExperience.Remove(this, &LQuestCatchFish::OnGainExperience);
    EventManager::Player::OnLevelIncreased.Remove(this, &LQuestCatchFish::OnGainExperience);
}

// Gain a currency.

void LQuestCollectCurrency::Setup(const LQuestSettings& settings) {
    QuestItem::Setup(settings);
    SetDescription(settings.description);
    requiredCurrencyCount = Whole(settings.targetCount);
    currencyType = settings.currencyType;
}

// Only gains from now on count, on top of the saved progress. The present balance is just the
// baseline: with 500 in the wallet and a saved 40, counting goes on from 40. The baseline must be
// set before the handlers are added, since they work from it.
void LQuestCollectCurrency::OnQuestStarted(float startProgress) {
    SetIcon(CurrencyManager::GetIconByType(currencyType));
    currentCurrencyCount = startProgress;
    lastCurrencyCount = EconomyManager::GetCurrencyAmount(currencyType);
    UpdateQuest(static_cast<float>(requiredCurrencyCount), static_cast<float>(currentCurrencyCount));
    if (Completed()) return;
    EventManager::Economy::OnCurrencyIncreased.Add(this, &LQuestCollectCurrency::OnCurrencyIncreased);
    EventManager::Economy::OnCurrencyDecreased.Add(this, &LQuestCollectCurrency::OnCurrencyDecreased);
}

// Adds the difference to the last seen balance, as the event names only the currency. From 100 to
// 130 counts 30; after spending 50 the baseline is 80, and a rise to 100 counts 20 more, 50 in
// all.
void LQuestCollectCurrency::OnCurrencyIncreased(CurrencyType type) {
    if (type != currencyType) return;
    const double amount = EconomyManager::GetCurrencyAmount(currencyType);
    currentCurrencyCount += amount - lastCurrencyCount;
    lastCurrencyCount = amount;
    UpdateQuest(Initial(), static_cast<float>(currentCurrencyCount));
}

// Spending takes nothing off the progress but must move the baseline. Left at 130, a later rise
// from 80 to 100 would count as -30.
void LQuestCollectCurrency::OnCurrencyDecreased(CurrencyType type) {
    if (type == currencyType) lastCurrencyCount = EconomyManager::GetCurrencyAmount(currencyType);
}

void LQuestCollectCurrency::OnQuestCompleted() {
    EventManager::Economy::OnCurrencyIncreased.Remove(this, &LQuestCollectCurrency::OnCurrencyIncreased);
    EventManager::Economy::OnCurrencyDecreased.Remove(this, &LQuestCollectCurrency::OnCurrencyDecreased);
}

// Bring what a quest asks for.

void LQuestComplete::Describe(Fields& fields) {
    QuestItem::Describe(fields);
    fields("enemyIconCollection", enemyIconCollection);
}

void LQuestComplete::Setup(const LQuestSettings& settings) {
    QuestItem::Setup(settings);
    SetDescription(settings.description);
    questName = settings.questNameLibrary;
    SetIcon(IconOf(enemyIconCollection, questName));
}

// Listens from creation on rather than from the start of this quest, so the details are kept when
// the player takes the quest while an earlier one of the chain still runs.
void LQuestComplete::OnCreate() {
    EventManager::Quest::OnQuestAdded.Add(this, &LQuestComplete::OnQuestAdded);
}

// Shares ownership of the details, so they stay valid here after others let go. A later quest of
// the same name replaces them.
void LQuestComplete::OnQuestAdded(const std::shared_ptr<QuestDetails>& quest) {
    if (quest && quest->name == questName) questDetails = quest;
}

// The collected or the deposited amount must cover the need by itself here: of a need of 10, 10
// collected passes, 6 collected and 4 deposited does not. OnQuestStarted() reports their sum
// before it asks this.
bool LQuestComplete::CheckAlreadyCompleted() {
    const std::shared_ptr<QuestDetailData> record = Record(questName);
    if (record && record->isQuestCompleted) return true;
    if (IsSubmarineQuest(questName) && RudderPanelStarted()) return true;
    if (!questDetails || !questDetails->need) return false;
    const QuestNeed& need = *questDetails->need;
    return need.amount <= need.depositAmount || need.amount <= need.collectAmount;
}

void LQuestComplete::OnQuestStarted(float /*startProgress*/) {
    const std::shared_ptr<QuestDetailData> record = Record(questName);
    if (record && record->isQuestCompleted) {
        UpdateQuest(1, currentQuestAmount);
        DelayedUpdate(Initial(), 1);
    }
    // For these quests the panel's first quest replaces whatever OnQuestAdded() kept.
    if (IsSubmarineQuest(questName)) {
        const ControlPanelController* panel = FindRudderPanel();
        // A missing panel, or one without quests, counts as a quest not yet handed out.
        if (panel && !panel->LocalData().quests.empty()) questDetails = panel->LocalData().quests.front();
    }
    if (!questDetails || !questDetails->need) return;
    const QuestNeed& need = *questDetails->need;
    // Both amounts count together: 5 collected and 7 deposited show 12 of a need of 20.
    currentQuestAmount = std::trunc(static_cast<float>(need.collectAmount + need.depositAmount));
    UpdateQuest(static_cast<float>(need.amount), currentQuestAmount);
    if (Completed()) return;
    if (CheckAlreadyCompleted()) return DelayedUpdate(Initial(), Initial());
    EventManager::Quest::OnQuestUpdated.Add(this, &LQuestComplete::OnQuestUpdated);
    EventManager::Quest::OnQuestRemoved.Add(this, &LQuestComplete::OnQuestRemoved);
}

// Reads the amounts from the quest the event brings, not from the kept details.
void LQuestComplete::OnQuestUpdated(const std::shared_ptr<QuestDetails>& quest) {
    if (!quest || quest->name != questName || !quest->need) return;
    currentQuestAmount = static_cast<float>(quest->need->collectAmount + quest->need->depositAmount);
    UpdateQuest(Initial(), currentQuestAmount);
}

// Removal counts as brought in full: the whole need is reported, so 12 of 20 jumps to 20 whatever
// the amounts last said.
void LQuestComplete::OnQuestRemoved(const std::shared_ptr<QuestDetails>& quest) {
    if (!quest || quest->name != questName || !quest->need) return;
    currentQuestAmount = static_cast<float>(quest->need->amount);
    UpdateQuest(Initial(), currentQuestAmount);
}

void LQuestComplete::OnQuestCompleted() {
    EventManager::Quest::OnQuestAdded.Remove(this, &LQuestComplete::OnQuestAdded);
    EventManager::Quest::OnQuestUpdated.Remove(this, &LQuestComplete::OnQuestUpdated);
    EventManager::Quest::OnQuestRemoved.Remove(this, &LQuestComplete::OnQuestRemoved);
}

// A quest can be destroyed before it completes or even starts; its handler from OnCreate() would
// then outlive it.
void LQuestComplete::OnDestroy() {
    OnQuestCompleted();
}

// Hand a quest in.

void LQuestCompleted::Describe(Fields& fields) {
    QuestItem::Describe(fields);
    fields("questIconData", questIconData);
}

void LQuestCompleted::Setup(const LQuestSettings& settings) {
    QuestItem::Setup(settings);
    SetDescription(settings.description);
    requiredQuestCount = Whole(settings.targetCount);
    questName = settings.questNameLibrary;
    if (questIconData) SetIcon(questIconData->GetQuestManIcon(questName));
}

// Begins before the quest starts and lasts until OnDestroy(), since completion leaves this handler
// in place.
void LQuestCompleted::OnCreate() {
    EventManager::Quest::OnQuestAdded.Add(this, &LQuestCompleted::OnQuestAdded);
}

void LQuestCompleted::OnQuestAdded(const std::shared_ptr<QuestDetails>& quest) {
    if (quest && quest->name == questName) questDetails = quest;
}

// Stricter than LQuestAdd: a quest that is merely running doesn't count, unless it is a submarine
// quest whose panel has moved past index 0.
bool LQuestCompleted::CheckAlreadyCompleted() {
    if (IsSubmarineQuest(questName) && RudderPanelStarted()) return true;
    const std::shared_ptr<QuestDetailData> record = Record(questName);
    return record && record->isQuestCompleted;
}

void LQuestCompleted::OnQuestStarted(float startProgress) {
    currentQuestCount = std::trunc(startProgress);
    UpdateQuest(static_cast<float>(requiredQuestCount), currentQuestCount);
    if (Completed()) return;
    if (CheckAlreadyCompleted()) return DelayedUpdate(Initial(), Initial());
    EventManager::Quest::OnQuestRemoved.Add(this, &LQuestCompleted::OnQuestRemoved);
}

// Counts each removal of the named quest as one, whatever its amounts, where LQuestComplete
// reports the need.
void LQuestCompleted::OnQuestRemoved(const std::shared_ptr<QuestDetails>& quest) {
    if (!quest || quest->name != questName) return;
    UpdateQuest(Initial(), ++currentQuestCount);
}

void LQuestCompleted::OnQuestCompleted() {
    EventManager::Quest::OnQuestRemoved.Remove(this, &LQuestCompleted::OnQuestRemoved);
}

void LQuestCompleted::OnDestroy() {
    OnQuestCompleted();
    EventManager::Quest::OnQuestAdded.Remove(this, &LQuestCompleted::OnQuestAdded);
}

// Sell at the base.

void LQuestDumpStomach::Setup(const LQuestSettings& settings) {
    QuestItem::Setup(settings);
    SetDescription(settings.description);
    requiredDumpCount = Whole(settings.targetCount);
}

// Earlier sales are not looked up: only the saved count and what comes after the start matter.
void LQuestDumpStomach::OnQuestStarted(float startProgress) {
    currentDumpCount = Whole(startProgress);
    UpdateQuest(static_cast<float>(requiredDumpCount), static_cast<float>(currentDumpCount));
    if (Completed()) return;
    EventManager::Economy::OnSellAllDrops.Add(this, &LQuestDumpStomach::OnDumped);
    EventManager::Economy::OnPlayerDropped.Add(this, &LQuestDumpStomach::OnDumped);
}

// Serves both events and counts one per call, however much was sold: a saved 2 becomes 3.
void LQuestDumpStomach::OnDumped() {
    UpdateQuest(Initial(), static_cast<float>(++currentDumpCount));
}

void LQuestDumpStomach::OnQuestCompleted() {
    EventManager::Economy::OnSellAllDrops.Remove(this, &LQuestDumpStomach::OnDumped);
    EventManager::Economy::OnPlayerDropped.Remove(this, &LQuestDumpStomach::OnDumped);
}

// Visit the statue gate.

bool LQuestGoToNemo::CheckAlreadyCompleted() {
    // Strictly above the constant: level 7 counts as visited, level 6 does not yet.
    return ExperienceManager::GetShowingLevel() > kLevelPastTheStatueGate;
}

void LQuestGoToNemo::OnQuestStarted(float startProgress) {
    // The target is fixed at one visit, not taken from the settings.
    requiredCount = 1;
    currentCount = startProgress;
    UpdateQuest(static_cast<float>(requiredCount), currentCount);
    if (Completed()) return;
    if (CheckAlreadyCompleted()) return DelayedUpdate(Initial(), Initial());
    DivoziCanvasSpace::OnDivoziPanelClosed.Add(this, &LQuestGoToNemo::OnPanelClosed);
}

void LQuestGoToNemo::OnPanelClosed() {
    UpdateQuest(Initial(), ++currentCount);
}

void LQuestGoToNemo::OnQuestCompleted() {
    DivoziCanvasSpace::OnDivoziPanelClosed.Remove(this, &LQuestGoToNemo::OnPanelClosed);
}

// The bot shop.

void LQuestUpgradeCubShop::Setup(const LQuestSettings& settings) {
    QuestItem::Setup(settings);
    SetDescription(settings.description);
    targetUpgradeLevel = settings.targetCount;
}

// A single level in any of these five bot upgrades passes, whatever the target. The handler only
// counts updates after the start, so this catches a shop used before. Without the bots object the
// answer is no.
bool LQuestUpgradeCubShop::CheckAlreadyCompleted() {
    if (!bots) return false;
    return bots->GetBotCountLevel(BotType::Hunter, kFirstBotArea) > 0 ||
           bots->GetBotCountLevel(BotType::Gatherer, kFirstBotArea) > 0 ||
           bots->GetHunterCatchSpeedLevel(kFirstBotArea) > 0 ||
           bots->GetBotCapacityLevel(BotType::Hunter, kFirstBotArea) > 0 ||
           bots->GetBotCapacityLevel(BotType::Gatherer, kFirstBotArea) > 0;
}

void LQuestUpgradeCubShop::OnQuestStarted(float startProgress) {
    currentUpgradeLevel = startProgress;
    UpdateQuest(targetUpgradeLevel, currentUpgradeLevel);
    if (Completed()) return;
    if (CheckAlreadyCompleted()) return DelayedUpdate(Initial(), Initial());
    EventManager::BotShop::OnBotShopUpdated.Add(this, &LQuestUpgradeCubShop::OnBotShopUpdated);
}

// Each update of the shop counts one; no level is read back.
void LQuestUpgradeCubShop::OnBotShopUpdated() {
    UpdateQuest(Initial(), ++currentUpgradeLevel);
}

void LQuestUpgradeCubShop::OnQuestCompleted() {
    EventManager::BotShop::OnBotShopUpdated.Remove(this, &LQuestUpgradeCubShop::OnBotShopUpdated);
}

// A farm.

void LQuestUpgradeFarm::Describe(Fields& fields) {
    QuestItem::Describe(fields);
    fields("iconCollection", iconCollection)("farmType", farmType);
}

void LQuestUpgradeFarm::Setup(const LQuestSettings& settings) {
    QuestItem::Setup(settings);
    SetDescription(settings.description);
    targetUpgradeLevel = settings.targetCount;
    farmUpgradeType = settings.farmUpgradeType;
    SetIcon(IconOf(iconCollection, farmUpgradeType));
}

// Anything but Income reads the capacity level. Without a farm manager the level is 0.
float LQuestUpgradeFarm::FarmUpgradeLevel() const {
    if (!farmManager) return 0;
    const FarmDetails farm = farmManager->GetFarmDetails(farmType);
    return static_cast<float>(farmUpgradeType == FarmUpgradeType::Income ? farm.upgradeIncomeLevel
                                                                         : farm.upgradeCapacityLevel);
}

// Relies on currentUpgradeLevel being read first, as OnQuestStarted() does. A farm at level 1 or
// above passes at once; otherwise the chosen upgrade must have reached the target, so 3 passes a
// target of 3.
bool LQuestUpgradeFarm::CheckAlreadyCompleted() {
    if (farmManager && farmManager->GetFarmDetails(farmType).level >= 1) return true;
    return targetUpgradeLevel <= currentUpgradeLevel;
}

void LQuestUpgradeFarm::OnQuestStarted(float startProgress) {
    currentUpgradeLevel = FarmUpgradeLevel();
    UpdateQuest(targetUpgradeLevel, startProgress);
    if (Completed()) return;
    if (CheckAlreadyCompleted()) return DelayedUpdate(Initial(), Initial());
    EventManager::Farm::OnFarmUpgrade.Add(this, &LQuestUpgradeFarm::OnFarmUpgrade);
}

// Reads the level again instead of counting events, so an upgrade of another farm or of the other
// kind leaves the level as it was.
void LQuestUpgradeFarm::OnFarmUpgrade() {
    currentUpgradeLevel = FarmUpgradeLevel();
    UpdateQuest(Initial(), currentUpgradeLevel);
}

void LQuestUpgradeFarm::OnQuestCompleted() {
    EventManager::Farm::OnFarmUpgrade.Remove(this, &LQuestUpgradeFarm::OnFarmUpgrade);
}

// The black market.

void LQuestUpgradeMarket::Setup(const LQuestSettings& settings) {
    QuestItem::Setup(settings);
    SetDescription(settings.description);
    targetUpgradeLevel = settings.targetCount;
}

// A market level above 0 passes whatever the target. Otherwise one item alone has to reach it:
// with a target of 2, Cargo at 2 passes, while two items at 1 each do not.
bool LQuestUpgradeMarket::CheckAlreadyCompleted() {
    if (BlackMarketManager::GetUpgradeDetails(BlackMarketUpgradeType::Aquaman).marketLevel > 0) return true;
    for (const BlackMarketUpgradeType item :
         {BlackMarketUpgradeType::Aquaman, BlackMarketUpgradeType::Cargo, BlackMarketUpgradeType::FreshMeat,
          BlackMarketUpgradeType::IronFist, BlackMarketUpgradeType::Greedy}) {
        if (static_cast<float>(BlackMarketManager::GetUpgradeDetails(item).currentUpgradeLevel) >= targetUpgradeLevel)
            return true;
    }
    return false;
}

void LQuestUpgradeMarket::OnQuestStarted(float startProgress) {
    currentUpgradeLevel = startProgress;
    UpdateQuest(targetUpgradeLevel, currentUpgradeLevel);
    if (Completed()) return;
    if (CheckAlreadyCompleted()) return DelayedUpdate(Initial(), Initial());
    BMarketBusSystem::OnBlackMarketUpgradePurchased.Add(this, &LQuestUpgradeMarket::OnPurchased);
}

// Counts purchases of any item, so two items bought once each add 2 here, unlike in
// CheckAlreadyCompleted().
void LQuestUpgradeMarket::OnPurchased() {
    UpdateQuest(Initial(), ++currentUpgradeLevel);
}

void LQuestUpgradeMarket::OnQuestCompleted() {
    BMarketBusSystem::OnBlackMarketUpgradePurchased.Remove(this, &LQuestUpgradeMarket::OnPurchased);
}

// The creature.

void LQuestUpgradePlayer::Describe(Fields& fields) {
    QuestItem::Describe(fields);
    fields("iconCollection", iconCollection);
}

void LQuestUpgradePlayer::Setup(const LQuestSettings& settings) {
    QuestItem::Setup(settings);
    SetDescription(settings.description);
    targetUpgradeLevel = settings.targetCount;
    upgradeType = settings.upgradeType;
    SetIcon(IconOf(iconCollection, upgradeType));
}

// Asks the live upgrade level, so levels bought before this quest count.
bool LQuestUpgradePlayer::CheckAlreadyCompleted() {
    return static_cast<float>(UpgradeManager::GetUpgradeLevel(upgradeType)) >= targetUpgradeLevel;
}

void LQuestUpgradePlayer::OnQuestStarted(float startProgress) {
    currentUpgradeLevel = startProgress;
    UpdateQuest(targetUpgradeLevel, currentUpgradeLevel);
    if (Completed()) return;
    if (CheckAlreadyCompleted()) return DelayedUpdate(Initial(), Initial());
    EventManager::Upgrade::OnUpgradeIncreased.Add(this, &LQuestUpgradePlayer::OnUpgradeIncreased);
}

// The event names no upgrade, so the level of the wanted one is read again; raising another
// reports the same value.
void LQuestUpgradePlayer::OnUpgradeIncreased() {
    currentUpgradeLevel = static_cast<float>(UpgradeManager::GetUpgradeLevel(upgradeType));
    UpdateQuest(Initial(), currentUpgradeLevel);
}

void LQuestUpgradePlayer::OnQuestCompleted() {
    EventManager::Upgrade::OnUpgradeIncreased.Remove(this, &LQuestUpgradePlayer::OnUpgradeIncreased);
}

}  // namespace zarv
