#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/render/sprite.h"
#include "engine/scene/asset.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_view.h"
#include "game/app/bridges/milestone_tracks.h"
#include "game/framework/r_behaviour.h"
#include "game/persistence/repositories/r_data_milestone.h"
#include "game/vocabulary/currency_amount.h"
#include "game/vocabulary/currency_type.h"
#include "game/vocabulary/stat_event_data.h"

namespace zarv {

ZARV_ENUM(MilestoneRewardType, Currency, Experience, Upgrade);
ZARV_ENUM(MilestoneElementState, Null, Lock, Claimable, Claimed);

namespace Milestones {

struct MilestoneRewardBase {
    double rewardAmount = 0;
    /// How much of the track's currency the player must own for the step to open.
    double milestoneTargetAmount = 0;

    void Describe(Fields& fields) {
        fields("rewardAmount", rewardAmount)("milestoneTargetAmount", milestoneTargetAmount);
    }
};

struct CurrencyReward : MilestoneRewardBase {
    CurrencyType currencyType = CurrencyType::All;

    void Describe(Fields& fields) {
        MilestoneRewardBase::Describe(fields);
        fields("currencyType", currencyType);
    }
};

struct ExperienceReward : MilestoneRewardBase {};

struct UpgradeReward : MilestoneRewardBase {
    StatName statName{};
    StatCalculationType calculationType{};

    void Describe(Fields& fields) {
        MilestoneRewardBase::Describe(fields);
        fields("statName", statName)("calculationType", calculationType);
    }
};

}  // namespace Milestones

/// One step of a track: only the reward of its `rewardType` counts. A step of a live event's track also pays pearls.
struct MilestoneElementSettings {
    MilestoneRewardType rewardType = MilestoneRewardType::Currency;
    Milestones::CurrencyReward currencyReward{};
    Milestones::ExperienceReward experienceReward{};
    Milestones::UpgradeReward upgradeReward{};
    bool isEventMilestone = false;
    double eventPearlAmount = 0;

    const Milestones::MilestoneRewardBase& Reward() const;
    void Describe(Fields& fields);
};

/// A track's content: the currency that opens its steps, and the steps, first first.
struct MilestoneConfigs {
    MilestoneType milestoneType{};
    CurrencyType milestoneTargetCurrency = CurrencyType::All;
    std::string currencyTitle = "REWARD";
    std::string experienceTitle = "EXPERIENCE";
    std::string claimButtonText = "CLAIM";
    Sprite frame;
    Sprite frameClaimed;
    std::vector<MilestoneElementSettings> elementSettingsList;

    void Describe(Fields& fields);
};

class MilestoneHUD;
class MilestoneUIRewardElement;
class MilestoneEventCurrencyController;
class RuntimeEventSystem;

/// What a track knows while it runs; its screen holds the state of each step.
struct MilestoneLocalData {
    const MilestoneConfigs* configs = nullptr;
    /// The last claimed step; -1 while none is.
    int currentIndex = -1;
    Ref<MilestoneHUD> hud;
    Event<> OnClaimClicked;

    int TotalRewardCount() const;
    float ProgressAmount() const;
    /// False until the wallet is up.
    bool HasAnyClaimableReward() const;
    /// In ascending order; empty until the wallet is up.
    std::vector<int> GetClaimableList() const;
    int ClaimableIndex() const;
    int ClaimedIndex() const;
};

/// A ladder of rewards that open as the player owns more of one currency. One claim takes every open step.
class MilestoneBase : public RBehaviour {
public:
    virtual bool HasClaimable() { return localData.HasAnyClaimableReward(); }
    virtual void Initialise() = 0;
    virtual void OnClaimClicked();
    virtual void UpdateComponents();
    const MilestoneLocalData& LocalData() const { return localData; }

protected:
    virtual void GetData();
    virtual void SaveData();
    /// Pays one step's reward.
    virtual void Claim(const MilestoneElementSettings& step);
    /// What the reward pop-up shows of them: an upgrade shows nothing there.
    virtual std::vector<CurrencyAmount> GetRewards(const std::vector<MilestoneElementSettings>& steps) const;
    virtual void CreateElements();

    MilestoneLocalData localData;
    Ref<RDataMilestone> milestoneData;
};

/// The track of one screen: a converter's milestone tab, or the live event's.
class MilestoneController : public MilestoneBase, public IMilestone {
public:
    void Describe(Fields& fields) override;
    void Construct(RDataMilestone& data);
    /// The live event's track takes the running event's steps, once a scene; nothing while no event runs.
    void Init(RDataMilestone& data, const RuntimeEventSystem& system);
    /// Refreshes the steps; the screen itself opens only through `Show`.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Initialise() override;
    MilestoneType Type() const override { return configs ? configs->milestoneType : MilestoneType{}; }
    bool HasClaimable() override { return MilestoneBase::HasClaimable(); }
    void Show() override;
    void OnClaimClicked() override;
    void UpdateComponentsManuel() { UpdateComponents(); }

private:
    /// The steps, the claim and the scroll to where the player is.
    void Refresh();

    Asset<MilestoneConfigs> configs;
    /// Set on the live event's track, which its event screen starts.
    bool isEventMilestone = false;
    Ref<MilestoneEventCurrencyController> eventCurrencyController;
    /// The live event's, for the reports of collected steps.
    Ref<const RuntimeEventSystem> runtimeEventSystem;
    /// The first collected step not yet reported, counted from 1.
    int oldClaimedIndex = 1;
    Ref<UiView> view;
    Ref<Button> closeButton;
    bool isInjectCompleted = false;
};

}  // namespace zarv
