/*
 * Declares the concrete goals of the linear quest chain, together with the table of quest-giver
 * faces. Each quest class builds on HintableQuestItem, some through GiverQuestItem, and plugs into
 * the base class's fixed path: Setup takes the chain entry, StartQuest calls OnQuestStarted, and
 * CompleteQuest calls OnQuestCompleted. Game handlers such as OnDumped or OnPurchased stand
 * between those two calls. Targets and counts live in the quest itself, while UpdateQuest in the
 * base class clamps progress and decides when the goal is reached. Hint packs the goal's kind, and
 * where useful its subject, for the hint cameras.
 */
#pragma once

#include <memory>
#include <vector>

#include "game/buildings/farm/farm_configs.h"
#include "game/buildings/farm/farm_manager.h"
#include "game/economy/upgrades/upgrade_icon_collection.h"
#include "game/enemies/core/enemy_icon_collection.h"
#include "game/mainquest/rocket/control_panel_controller.h"
#include "game/persistence/repositories/r_data_bots.h"
#include "game/progression/linearquests/quest_item.h"
#include "game/vocabulary/quest_data.h"
#include "game/vocabulary/quest_details.h"

namespace zarv {

// References are all that the Construct methods below need, so a declaration is enough here.
class CollectionUpdater;

/// The faces of the quest givers, by the quest they hand out.
struct QuestIconDataSO {
    struct QuestManIconData {
        QuestNameLibrary questNameLibrary{};
        Sprite icon;

        void Describe(Fields& fields) { fields("questNameLibrary", questNameLibrary)("icon", icon); }
    };

    // A plain list of name and sprite pairs: nothing in the type itself keeps a quest from being
    // listed twice.
    std::vector<QuestManIconData> questManIconDataList;

    /// None for a quest that is not listed.
    Sprite GetQuestManIcon(QuestNameLibrary quest) const;
    void Describe(Fields& fields) { fields("questManIconDataList", questManIconDataList); }
};

/// What the quests about a giver's quest share: the rocket's first panel stands in for the two submarine quests.
class GiverQuestItem : public LinearQuests::HintableQuestItem {
protected:
    // Static, as it depends on the given name alone and can be asked about a quest other than
    // questName.
    static bool IsSubmarineQuest(QuestNameLibrary quest);
    /// Looks the scene's control panels up again and keeps the first control panel of the submarine's first module,
    /// or none.
    ControlPanelController* FindRudderPanel();
    /// The panel is on its way: its first quest was handed out.
    bool RudderPanelStarted();
    /// None for a quest that was never saved.
    static std::shared_ptr<QuestDetailData> Record(QuestNameLibrary quest);

    // Holds the enumerator with value zero until it is set. The derived quests pass it on in
    // Hint(), so a hint asked for earlier would carry that default.
    QuestNameLibrary questName{};
    std::vector<Ref<ControlPanelController>> controlPanelControllers;
    Ref<ControlPanelController> rudderPanelController;
};

/// Take a quest from its giver.
class LQuestAdd : public GiverQuestItem {
public:
    // This replaces QuestItem::Describe, which names icon, title and description. Those three are
    // described for this class only if the override calls the base version too.
    void Describe(Fields& fields) override;
    void Setup(const LQuestSettings& settings) override;
    bool CheckAlreadyCompleted() override;
    // Only the kind and the quest name are filled in; the other members of the hint keep their
    // defaults. The same holds for the Hint() of the other quests below, each with its own
    // members.
    HintQuestItem Hint() const override { return {.kind = LQuestKind::LQuestAdd, .questName = questName}; }

private:
    void OnQuestStarted(float startProgress) override;
    void OnQuestCompleted() override;
    // A quest can be destroyed halfway, so destruction takes the same route for dropping
    // subscriptions. OnQuestCompleted therefore has to bear a second call after a normal
    // completion, and a call without any start. CompleteQuest is not involved, so destruction
    // alone sends no OnQuestComplete and pays nothing.
    void OnDestroy() override { OnQuestCompleted(); }
    void OnQuestAdded(const std::shared_ptr<QuestDetails>& quest);

    Asset<QuestIconDataSO> questIconData;
    // Both are whole numbers here, while UpdateQuest works in float. With a target of 1, a count
    // of 1 gives progress 1 and completes the quest.
    int requiredQuestCount = 0;
    int currentQuestCount = 0;
};

/// Reach a shown level.
class LQuestCatchFish : public LinearQuests::HintableQuestItem {
public:
    void Setup(const LQuestSettings& settings) override;
    bool CheckAlreadyCompleted() override;
    HintQuestItem Hint() const override {
        // Gives the level as the goal, not the experience behind it, so requiredLevel has to be
        // set before the hint is asked for.
        return {.kind = LQuestKind::LQuestCatchFish, .requiredLevel = requiredLevel};
    }
    int RequiredLevel() const { return requiredLevel; }

private:
    void OnQuestStarted(float startProgress) override;
    void OnQuestCompleted() override;
    void OnDestroy() override { OnQuestCompleted(); }
    void OnGainExperience();

    // The level is what the hint and RequiredLevel() give out. The experience figures stay private
    // to the quest.
    int requiredLevel = 0;
    int requiredExp = 0;
    float currentExp = 0;
};

/// Gain an amount of a currency. Spending never takes from the progress.
class LQuestCollectCurrency : public LinearQuests::HintableQuestItem {
public:
    // CheckAlreadyCompleted is not overridden in this class, so the base answer of false stands:
    // currency held before the quest never makes it count as already done.
    void Setup(const LQuestSettings& settings) override;
    HintQuestItem Hint() const override {
        return {.kind = LQuestKind::LQuestCollectCurrency, .currencyType = currencyType};
    }

private:
    void OnQuestStarted(float startProgress) override;
    void OnQuestCompleted() override;
    void OnDestroy() override { OnQuestCompleted(); }
    void OnCurrencyIncreased(CurrencyType type);
    void OnCurrencyDecreased(CurrencyType type);

    CurrencyType currencyType{};
    int requiredCurrencyCount = 0;
    // Kept as double, but UpdateQuest takes float. A float holds whole numbers exactly only up to
    // 16,777,216, so larger amounts may be rounded on the way into the progress.
    double currentCurrencyCount = 0;
    double lastCurrencyCount = 0;
};

/// Bring a giver all that the quest asks for.
class LQuestComplete : public GiverQuestItem {
public:
    void Describe(Fields& fields) override;
    void Setup(const LQuestSettings& settings) override;
    // This quest has its own work at creation and destruction, where most of its siblings only
    // forward OnDestroy to OnQuestCompleted. What OnCreate sets up belongs to the object's
    // lifetime, not to a single start of the quest.
    void OnCreate() override;
    void OnDestroy() override;
    bool CheckAlreadyCompleted() override;
    HintQuestItem Hint() const override { return {.kind = LQuestKind::LQuestComplete, .questName = questName}; }

private:
    void OnQuestStarted(float startProgress) override;
    void OnQuestCompleted() override;
    void OnQuestAdded(const std::shared_ptr<QuestDetails>& quest);
    void OnQuestUpdated(const std::shared_ptr<QuestDetails>& quest);
    void OnQuestRemoved(const std::shared_ptr<QuestDetails>& quest);

    Asset<EnemyIconCollectionSO> enemyIconCollection;
    float currentQuestAmount = 0;
    // Null until a quest is stored. The shared pointer keeps the details alive for as long as this
    // item holds them, even if their other owners let go, so holding them does not prove that the
    // quest is still listed.
    std::shared_ptr<QuestDetails> questDetails;
};

/// Hand a quest in at its giver.
class LQuestCompleted : public GiverQuestItem {
public:
    void Describe(Fields& fields) override;
    void Setup(const LQuestSettings& settings) override;
    void OnCreate() override;
    void OnDestroy() override;
    bool CheckAlreadyCompleted() override;
    // Carries the same quest name as LQuestComplete would, so the kind alone tells the two apart:
    // there the goal is to gather what is asked, here it is to hand the quest in.
    HintQuestItem Hint() const override { return {.kind = LQuestKind::LQuestCompleted, .questName = questName}; }

private:
    void OnQuestStarted(float startProgress) override;
    void OnQuestCompleted() override;
    void OnQuestAdded(const std::shared_ptr<QuestDetails>& quest);
    void OnQuestRemoved(const std::shared_ptr<QuestDetails>& quest);

    Asset<QuestIconDataSO> questIconData;
    int requiredQuestCount = 0;
    float currentQuestCount = 0;
    // Shared in the same way as in LQuestComplete, and likewise null at first.
    std::shared_ptr<QuestDetails> questDetails;
};

/// Sell the stomach at the base a number of times.
class LQuestDumpStomach : public LinearQuests::HintableQuestItem {
public:
    // As with collected currency, the base CheckAlreadyCompleted stays in force, so earlier sales
    // never finish this quest ahead of its turn.
    void Setup(const LQuestSettings& settings) override;
    HintQuestItem Hint() const override { return {.kind = LQuestKind::LQuestDumpStomach}; }

private:
    void OnQuestStarted(float startProgress) override;
    void OnQuestCompleted() override;
    void OnDestroy() override { OnQuestCompleted(); }
    void OnDumped();

    int requiredDumpCount = 0;
    int currentDumpCount = 0;
};

/// Visit the statue gate's keeper once.
class LQuestGoToNemo : public LinearQuests::HintableQuestItem {
public:
    bool CheckAlreadyCompleted() override;
    HintQuestItem Hint() const override { return {.kind = LQuestKind::LQuestGoToNemo}; }

private:
    void OnQuestStarted(float startProgress) override;
    void OnQuestCompleted() override;
    void OnDestroy() override { OnQuestCompleted(); }
    void OnPanelClosed();

    // Fixed in code, as this class has no Setup of its own: the base version only stores the
    // settings. One visit makes the count 1, and UpdateQuest(1, 1) completes the quest.
    int requiredCount = 1;
    float currentCount = 0;
};

/// Buy upgrades in the bot shop.
class LQuestUpgradeCubShop : public LinearQuests::HintableQuestItem {
public:
    // Hides QuestItem::Construct, which is not virtual, and so has to call it. Without that call
    // collectionUpdater would stay unset and CollectReward would return before any icon flies.
    void Construct(CollectionUpdater& updater, RDataBots& botData) {
        QuestItem::Construct(updater);
        bots = botData;
    }
    void Setup(const LQuestSettings& settings) override;
    bool CheckAlreadyCompleted() override;
    HintQuestItem Hint() const override { return {.kind = LQuestKind::LQuestUpgradeCubShop}; }

private:
    void OnQuestStarted(float startProgress) override;
    void OnQuestCompleted() override;
    void OnDestroy() override { OnQuestCompleted(); }
    void OnBotShopUpdated();

    Ref<RDataBots> bots;
    // Levels are floats to match UpdateQuest, which completes at or above the target: a jump from
    // 2 to 4 with a target of 3 still counts, and shows as 3.
    float targetUpgradeLevel = 0;
    float currentUpgradeLevel = 0;
};

/// Upgrade a farm's income or capacity.
class LQuestUpgradeFarm : public LinearQuests::HintableQuestItem {
public:
    void Describe(Fields& fields) override;
    void Construct(CollectionUpdater& updater, FarmManager& farms) {
        // Passes the updater on to the base class for the flying reward icons, as in
        // LQuestUpgradeCubShop, before keeping the farm manager for this quest.
        QuestItem::Construct(updater);
        farmManager = farms;
    }
    void Setup(const LQuestSettings& settings) override;
    bool CheckAlreadyCompleted() override;
    // Names the farm but not farmUpgradeType, so an income goal and a capacity goal on the same
    // farm give the same hint.
    HintQuestItem Hint() const override { return {.kind = LQuestKind::LQuestUpgradeFarm, .farmType = farmType}; }

private:
    void OnQuestStarted(float startProgress) override;
    void OnQuestCompleted() override;
    void OnDestroy() override { OnQuestCompleted(); }
    void OnFarmUpgrade();
    // Const, so reading the level cannot move the quest's progress; that takes a separate
    // UpdateQuest call.
    float FarmUpgradeLevel() const;

    Asset<FarmIconCollectionSO> iconCollection;
    FarmType farmType{};
    FarmUpgradeType farmUpgradeType{};
    float targetUpgradeLevel = 0;
    float currentUpgradeLevel = 0;
    Ref<FarmManager> farmManager;
};

/// Buy upgrades at the black market.
class LQuestUpgradeMarket : public LinearQuests::HintableQuestItem {
public:
    void Setup(const LQuestSettings& settings) override;
    bool CheckAlreadyCompleted() override;
    HintQuestItem Hint() const override { return {.kind = LQuestKind::LQuestUpgradeMarket}; }

private:
    void OnQuestStarted(float startProgress) override;
    void OnQuestCompleted() override;
    void OnDestroy() override { OnQuestCompleted(); }
    void OnPurchased();

    float targetUpgradeLevel = 0;
    float currentUpgradeLevel = 0;
};

/// Raise one of the creature's upgrades to a level.
class LQuestUpgradePlayer : public LinearQuests::HintableQuestItem {
public:
    void Describe(Fields& fields) override;
    void Setup(const LQuestSettings& settings) override;
    bool CheckAlreadyCompleted() override;
    // Leaves out upgradeType: goals for different upgrades of the creature all give the same hint.
    HintQuestItem Hint() const override { return {.kind = LQuestKind::LQuestUpgradePlayer}; }

private:
    void OnQuestStarted(float startProgress) override;
    void OnQuestCompleted() override;
    void OnDestroy() override { OnQuestCompleted(); }
    void OnUpgradeIncreased();

    Asset<UpgradeIconCollectionSO> iconCollection;
    UpgradeType upgradeType{};
    float targetUpgradeLevel = 0;
    float currentUpgradeLevel = 0;
};

}  // namespace zarv
