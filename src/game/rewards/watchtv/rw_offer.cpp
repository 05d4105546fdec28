/*
 * Runs the watch-TV offer: it opens when its level condition passes, counts claims, pays them, and
 * closes and reopens the row with a timed window. `RWOffer::Open` ends in `OnInitialized`, on
 * which `RWOfferDateService` settles the window and registers its end and restart. `Claim` raises
 * `OnClaimed`, which `RWOfferPayment` turns into currency, and after the last reward
 * `OnAllClaimed`, which ends the window early. The parts meet through static events and share the
 * saved `RDataRWOffer` and the record held by `RWOfferRemoteService`.
 */
#include "game/rewards/watchtv/rw_offer.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/app/events/game_events.h"
#include "game/app/events/hud_events.h"
#include "game/app/remote/remote_manager.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/progression/conditions/level_conditions.h"

namespace zarv {

namespace {

constexpr double kConditionPollSeconds = 1;

// Goes through days: 43200 seconds become 0.5 day.
TimeSpan Seconds(double seconds) {
    return TimeSpan::FromDays(seconds / 86400);
}

}  // namespace

// With a count of 5, four types and three amounts this gives 3, so an index below it is valid in
// both lists. A negative count gives 0.
int RWOfferRemote::PayableCount() const {
    return std::max(0, std::min({totalAdCount, static_cast<int>(rewardTypeList.size()),
                                 static_cast<int>(rewardAmountList.size())}));
}

void RWOfferRemote::Describe(Fields& fields) {
    fields("version", version)("description", description)("requirementLevel", requirementLevel);
    fields("duration", duration)("offlineDuration", offlineDuration)("totalAdCount", totalAdCount);
    fields("rewardTypeList", rewardTypeList)("rewardAmountList", rewardAmountList);
}

// A failed read also empties the record of an earlier one, so callers may dereference `Remote()`
// only after this returns true.
Task<bool> RWOfferRemoteService::LoadRemote() {
    co_await WaitForSystemUpAndRunning();
    remote = RemoteManager::GetRWOfferRemote<RWOfferRemote>();
    if (!remote) {
        Log::Warning("RWOfferRemoteService: the watch-TV offer has no record");
        co_return false;
    }
    // Set before the function returns, since `Open` starts asking the condition right after it.
    ConditionHelper::OverrideRequirmentLevel(GetObject(), remote->requirementLevel);
    co_return true;
}

void RWOffer::Construct(RDataRWOffer& data, RWOfferRemoteService& remoteService) {
    _data = data;
    _remoteService = remoteService;
    Initialize();
}

// Can be running twice when a reset comes during its waits. Each run keeps its own number, and
// only the newest goes on.
Task<> RWOffer::Open() {
    const int opening = ++openings;
    co_await WaitForSystemUpAndRunning();
    if (!co_await _remoteService->LoadRemote()) co_return;
    while (_conditionHandler && !co_await _conditionHandler->DidConditionPassed())
        co_await Delay(kConditionPollSeconds, Clock::Scaled);
    // Stands after the last wait, so no other opening can slip in between this check and the
    // writes below.
    if (opening != openings) co_return;
    // A remote record whose lists are shorter than its count offers only what it can pay.
    _totalAdCount = _remoteService->Remote()->PayableCount();
    _claimedAdCount = _data->GetClaimedAdCount();
    // An expired offer stops here without `OnInitialized`; it opens again only after `ResetOffer`.
    if (_data->GetIsExpired()) co_return;
    _data->SetIsActive(true);
    OnInitialized.Invoke();
}

// The count is the index of the last reward taken, with -1 for none. In a row of 5 the fifth claim
// moves it from 3 to 4, which meets 5 - 1 and ends the row.
void RWOffer::Claim() {
    ++_claimedAdCount;
    // Saved before the event, because the progress view reads the saved count when it hears
    // `OnClaimed`.
    _data->SetClaimedAdCount(_claimedAdCount);
    OnClaimed.Invoke(_claimedAdCount);
    if (_claimedAdCount >= _totalAdCount - 1) {
        OnAllClaimed.Invoke();
        _data->SetIsActive(false);
    }
}

void RWOffer::Expire() {
    _data->SetIsActive(false);
    _data->SetIsExpired(true);
}

void RWOffer::ResetOffer() {
    // Must come before `Initialize`, as `Open` reads the claimed count and the expired flag back
    // from this data.
    _data->ResetAll();
    _totalAdCount = 0;
    _claimedAdCount = -1;
    Initialize();
}

void RWOfferDateService::Construct(RDataRWOffer& data, RWOfferRemoteService& remoteService, RWOffer& offer,
                                   IExpireService& expireService) {
    _data = data;
    _remoteService = remoteService;
    _offer = offer;
    _expireService = expireService;
    RWOffer::OnInitialized.Add(this, [this] { Run(OnOfferInitialize()); });
    RWOffer::OnAllClaimed.Add(this, &RWOfferDateService::OnAllClaimedHandler);
    Run(SettleAtStart());
}

Task<bool> RWOfferDateService::SetDateEvent() {
    co_await WaitForSystemUpAndRunning();
    if (!co_await _remoteService->LoadRemote()) co_return false;
    const RWOfferRemote& remote = *_remoteService->Remote();
    window.emplace(_data->GetStartDate(), Seconds(remote.duration), Seconds(remote.offlineDuration));
    co_return true;
}

Task<> RWOfferDateService::SettleAtStart() {
    // An offer that opens settles its own window; one that stays closed waits here for its restart.
    if (co_await SetDateEvent() && !restartRegistration) RegisterRestart();
}

// Builds the window again from the saved start and moves it to now if it is ready to restart. The
// start is then saved, so that a later `SetDateEvent` builds the same window.
Task<> RWOfferDateService::OnOfferInitialize() {
    if (!co_await SetDateEvent()) co_return;
    if (window->IsReadyToRestart()) window->SetStartTime(DateTime::Now());
    _data->SetStartDate(window->GetEventStartDate());
    // A row taken whole while the window was being settled has ended it already.
    if (_data->GetIsActive()) RegisterEnd();
    RegisterRestart();
}

void RWOfferDateService::RegisterEnd() {
    endRegistration = _expireService->RegisterService(window->GetEventEndDate());
    // Compares addresses, so a registration that was replaced or reset no longer matches. The raw
    // pointer is captured because a shared one would let the registration keep itself alive.
    endRegistration->OnExpire.Add(this, [this, registration = endRegistration.get()] {
        if (registration == endRegistration.get()) OnExpired();
    });
}

void RWOfferDateService::RegisterRestart() {
    restartRegistration = _expireService->RegisterService(window->GetEventRestartDate());
    restartRegistration->OnExpire.Add(this, [this, registration = restartRegistration.get()] {
        if (registration == restartRegistration.get()) OnRestart();
    });
}

void RWOfferDateService::OnAllClaimedHandler() {
    OnExpired();
}

// Reached from the end's expiry and from the last claim. The restart registration stays, so taking
// the row early does not bring the next one forward.
void RWOfferDateService::OnExpired() {
    // The window is over, early or on time: its end may not come again.
    endRegistration.reset();
    _offer->Expire();
    OnExpire.Invoke();
}

void RWOfferDateService::OnRestart() {
    restartRegistration.reset();
    // The reopening raises `OnInitialized`, which registers the next end and restart.
    _offer->ResetOffer();
}

TimeSpan RWOfferDateService::GetRemainingTime() const {
    return window ? window->GetRemainingTime() : TimeSpan();
}

void RWOfferPayment::Construct(RWOfferRemoteService& remoteService) {
    _remoteService = remoteService;
    RWOffer::OnClaimed.Add(this, &RWOfferPayment::OnClaimed);
}

void RWOfferPayment::OnClaimed(int index) {
    const std::optional<RWOfferRemote>& remote = _remoteService->Remote();
    // The record may have been read again since the offer opened, so the index is checked against
    // the lists as they are now.
    if (!remote || index < 0 || index >= remote->PayableCount()) return;
    const CurrencyAmount reward{remote->rewardTypeList[index], remote->rewardAmountList[index]};
    // Paid with the claim, which the video's end saves: the pop-up only shows the gift.
    EconomyManager::IncreaseCurrency(reward.currencyType, reward.currencyValue, "watch_ad_movies");
    EventManager::HUD::OnCurrencyGlobalInfo.Invoke({reward}, nullptr, RewardCollectedType::None, "");
}

}  // namespace zarv
