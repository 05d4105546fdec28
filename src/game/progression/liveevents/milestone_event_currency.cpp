/*
 * Shows the owned amount of one event currency and has the milestone track update along with it.
 * Init chooses the currency and the track; after that a refresh follows when the event view opens,
 * when this object is enabled, or when that currency increases.
 */
#include "game/progression/liveevents/milestone_event_currency.h"

#include "game/app/events/economy_events.h"
#include "game/app/events/hud_events.h"
#include "game/economy/wallet/currency_manager.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/framework/extensions/currency_format.h"
#include "game/progression/milestones/milestone_track.h"

namespace zarv {

void MilestoneEventCurrencyController::Init(CurrencyType currency, MilestoneController& track) {
    currencyType = currency;
    milestoneController = track;
    if (currencyIcon) currencyIcon->SetSprite(CurrencyManager::GetIconByType(currency));
    EventManager::HUD::OnEventViewOpened.Add(this, &MilestoneEventCurrencyController::Refresh);
    Refresh();
}

void MilestoneEventCurrencyController::OnEnable() {
    EventManager::Economy::OnCurrencyIncreased.Add(this, [this](CurrencyType type) {
        // Gains of other currencies leave the display and the track alone.
        if (type == currencyType) Refresh();
    });
    Refresh();
}

void MilestoneEventCurrencyController::OnDisable() {
    EventManager::Economy::OnCurrencyIncreased.RemoveAll(this);
}

void MilestoneEventCurrencyController::Refresh() {
    // All stands for no currency chosen yet. OnEnable can come before Init, and its refresh then
    // does nothing.
    if (currencyType == CurrencyType::All) return;
    if (currencyLayout) currencyLayout->SetText(ToCurrencyFormat(EconomyManager::GetCurrencyAmount(currencyType)));
    if (milestoneController) milestoneController->UpdateComponentsManuel();
}

}  // namespace zarv
