#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "game/vocabulary/currency_amount.h"
#include "game/vocabulary/reward_collected_type.h"

namespace zarv::inline GAME::inline BusinessLogic::inline TaskSystem {

class TaskBase;

}  // namespace zarv::inline GAME::inline BusinessLogic::inline TaskSystem

namespace zarv {

/// Requests to show and hide the views, and the reward pop-up.
namespace EventManager::HUD {

inline Event<> OnInGameViewOpened;
inline Event<> OnInGameViewClosed;
inline Event<> OnExperienceViewOpened;
inline Event<> OnExperienceViewClosed;
inline Event<> OnUpgradeViewOpened;
inline Event<> OnUpgradeViewClosed;
inline Event<> OnSubscribeViewOpened;
inline Event<> OnSubscribeViewClosed;
inline Event<> OnUpgradeButtonViewOpened;
inline Event<> OnUpgradeButtonViewClosed;
inline Event<> OnSettingsViewOpened;
inline Event<> OnSettingsViewClosed;
inline Event<> OnSettingsButtonViewOpened;
inline Event<> OnSettingsButtonViewClosed;
inline Event<> OnADSNotAvaliableViewOpened;
inline Event<> OnADSNotAvaliableViewClosed;
inline Event<> OnEventViewOpened;
inline Event<> OnEventViewClosed;
inline Event<> OnMailBoxOpened;
inline Event<> OnMailBoxClosed;
inline Event<> OnStatInfoOpened;
inline Event<> OnStatInfoClosed;
/// A view that covered the game has gone, so prizes may be offered again.
inline Event<> OnPrizeRewardStart;
inline Event<> OnPrizeRewardStop;
/// Whether the mailbox holds unclaimed mail.
inline Event<bool> OnMailBoxNotification;
inline Event<> OnHideLevelUpHud;
inline Event<> OnQuestHintViewOpened;
inline Event<> OnQuestHintViewClosed;
/// Shows a reward: the amounts, what to run when the pop-up is done (may be empty), its kind and its source.
inline Event<std::vector<CurrencyAmount>, Action, RewardCollectedType, std::string> OnCurrencyGlobalInfo;
inline Event<> OnTaskPanelViewOpened;
inline Event<> OnTaskPanelViewClosed;
inline Event<TaskBase&> OnTaskCompleteViewOpened;
inline Event<> OnTaskCompleteViewClosed;
inline Event<> OnLinearQuestViewOpened;
inline Event<> OnLinearQuestViewClosed;
inline Event<> OnLinearQuestTakeReward;

}  // namespace EventManager::HUD

}  // namespace zarv
