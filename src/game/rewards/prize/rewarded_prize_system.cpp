/*
 * Runs the timed prize as a state machine. Countdown waits until the prize may appear,
 * RewardedOffer takes the next offer from the rotation and shows the HUD button for a limited
 * time, and OfferSelection keeps the view open until the player leaves or the want-more view
 * collects. ChangeState triggers OnStateChanged, which does the work of entering a state, while
 * OnUpdate runs the timers. Videos and keys both end in GrantOffer, which pays, saves and
 * announces the prize. Beside this, a daily window limits the videos, and LookUpUpgrades tells the
 * rotation which currencies the player lacks.
 */
#include "game/rewards/prize/rewarded_prize_system.h"

#include <algorithm>

#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/app/ads/r_ad_manager.h"
#include "game/app/ads/rewarded_video_events.h"
#include "game/app/analytics/r_analytics.h"
#include "game/app/bridges/progress_flags.h"
#include "game/app/events/economy_events.h"
#include "game/app/events/game_events.h"
#include "game/app/events/hud_events.h"
#include "game/app/events/iap_shop_events.h"
#include "game/app/events/tutorial_events.h"
#include "game/app/events/upgrade_events.h"
#include "game/economy/experience/experience_manager.h"
#include "game/economy/upgrades/upgrade_manager.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/progression/linearquests/linear_quest_manager.h"

namespace zarv {

void RewardedPrizeSystem::DescribeOperations(Operations& operations) {
    operations("OnClick_SelectRewarded", this, &RewardedPrizeSystem::OnClick_SelectRewarded);
    operations("OnClick_WatchRewarded", this, &RewardedPrizeSystem::OnClick_WatchRewarded);
    operations("OnClick_UseKey", this, &RewardedPrizeSystem::OnClick_UseKey);
    operations("OnClick_ExitRewarded", this, &RewardedPrizeSystem::OnClick_ExitRewarded);
}

void RewardedPrizeSystem::Construct(OfferManager& offers, RemoteManager&, RDataRewarded& rewarded,
                                    RDataCthulhuStatue& statue) {
    offerManager = &offers;
    rewardedData = &rewarded;
    statueData = &statue;
    // Init copies this value into the running countdown, so it has to be read first.
    countdownTimer = RemoteManager::GetRewardedOfferTimer();
    for (IRewardedPrize* prize : FindAllInChildren<IRewardedPrize>(Search::IncludeInactive))
        _otherRewardPrizes.emplace_back(prize);
    Init();
    // The pruning arrives later: until ReadPruning resumes, the rotation holds the levels that
    // Init added, with nothing taken out.
    Run(ReadPruning());
}

void RewardedPrizeSystem::Init() {
    _rewardedActive = RemoteManager::GetRewardedActive();
    neededFishCount = RemoteManager::GetFirstRWOpenEatCount();
    _firstRwOpenTime = RemoteManager::GetFirstRWOpenTime();
    _unlimitedRewarded = RemoteManager::GetDailyUnlimitedRewarded();
    watchMaxRewardedCount = RemoteManager::GetDailyRewardedCount();
    linearQuestHoldsPrize = RemoteManager::GetLinearQuestEnabled() && RemoteManager::GetLQuestRewardedDisabled();
    watchCount = rewardedData->GetDailyRewardedCount();
    if (rewardedOfferLevelSo) _offers.Update(*rewardedOfferLevelSo, ExperienceManager::GetCurrentLevel());
    offerStatus.OnValueChange.Add(this, &RewardedPrizeSystem::OnStateChanged);
    // The state starts as Countdown without a change, so OnStateChanged has not filled the timer
    // and it is filled here.
    _localCountdownTimer = countdownTimer;
    CheckDailyWindow();
    if (ui) ui->Init(_unlimitedRewarded);

    EventManager::Economy::OnReloadedOffer.Add(this, &RewardedPrizeSystem::UpdateOfferList);
    EventManager::Upgrade::OnUpgradeIncreased.Add(this, &RewardedPrizeSystem::OnUpgradeIncreased);
    EventManager::Tutorial::OnEatFish.Add(this, &RewardedPrizeSystem::OnEatFish);
    EventManager::HUD::OnPrizeRewardStart.Add(this, &RewardedPrizeSystem::OnPrizeRewardStart);
    EventManager::HUD::OnPrizeRewardStop.Add(this, &RewardedPrizeSystem::OnPrizeRewardStop);
    RewardedVideoEvents::OnReceivedReward.Add(this, &RewardedPrizeSystem::OnRewardReceived);
    RewardedVideoEvents::OnClosed.Add(this, &RewardedPrizeSystem::OnVideoClosed);

    _upgradeTypes = EnumValues<UpgradeType>();
    // With the flag false the named upgrade is not looked at; the call only builds the first list
    // of needed offers. It needs `_upgradeTypes` filled, and the child prizes gathered by
    // Construct.
    LookUpUpgrades(UpgradeType::CatchingSpeed, false);
    isNeededFishCount = rewardedData->GetFishCount() >= neededFishCount;
}

Task<> RewardedPrizeSystem::ReadPruning() {
    co_await WaitForSystemUpAndRunning();
    if (const auto remote = RemoteManager::GetRewardedOfferDRemote<RewardedOfferDRemote>()) {
        offerClampLevel = remote->deleteLevel;
        OfferNames = remote->deleteOffers;
    }
    UpdateOfferList();
}

void RewardedPrizeSystem::UpdateOfferList() {
    if (!rewardedOfferLevelSo) return;
    // Update puts back levels that were pruned before, since it adds whatever open level the
    // rotation lacks, so Remove has to follow it each time.
    _offers.Update(*rewardedOfferLevelSo, ExperienceManager::GetCurrentLevel());
    if (ExperienceManager::GetShowingLevel() >= offerClampLevel) _offers.Remove(OfferNames);
}

// Goes through the upgrades from last to first, collects each currency that the player cannot pay,
// once, and then rebuilds `_neededOffers` from scratch. Without upgrade data only the child prizes
// and an empty list of missing currencies count.
void RewardedPrizeSystem::LookUpUpgrades(UpgradeType lastUpgrade, bool checkForLastUpgrade) {
    std::vector<CurrencyType> missing;
    if (UpgradeManager::HasData()) {
        for (auto type = _upgradeTypes.rbegin(); type != _upgradeTypes.rend();) {
            if (UpgradeManager::HasMaxLevel(*type)) {
                // An upgrade at its top level is dropped for good. The reverse iterator is rebuilt
                // from what erase returns: in A B C, erasing C returns the end, whose reverse
                // iterator points at B, the next one to check.
                type = decltype(type)(_upgradeTypes.erase(std::next(type).base()));
                continue;
            }
            for (const CurrencyAmount& cost : UpgradeManager::GetCurrentSettings(*type).currencies) {
                if (EconomyManager::HasEnoughCurrency(cost.currencyType, cost.currencyValue) ||
                    std::ranges::find(missing, cost.currencyType) != missing.end())
                    continue;
                missing.push_back(cost.currencyType);
                // Each call puts its offer at the position, so of two currencies lacking here the
                // later one is shown first. Fishbone and deep bone wait for their usual turn.
                if (checkForLastUpgrade && *type == lastUpgrade && cost.currencyType != CurrencyType::c_fishbone &&
                    cost.currencyType != CurrencyType::c_deep_bone)
                    _offers.MakeOfferPrior(GetOfferNameByCurrency(cost.currencyType));
            }
            ++type;
        }
    }
    // The order matters: the list is emptied, the child prizes decide, and the missing currencies
    // come last, so that a prize calling SetNeeded with false cannot take out an offer that an
    // upgrade needs.
    _neededOffers.clear();
    for (const Ref<IRewardedPrize>& prize : _otherRewardPrizes) {
        if (prize) prize->UpdateIfNeeded();
    }
    for (const CurrencyType currency : missing) SetNeeded(GetOfferNameByCurrency(currency), true);
}

void RewardedPrizeSystem::SetNeeded(OfferName name, bool needed) {
    const auto found = std::ranges::find(_neededOffers, name);
    if (needed && found == _neededOffers.end()) _neededOffers.push_back(name);
    if (!needed && found != _neededOffers.end()) _neededOffers.erase(found);
}

void RewardedPrizeSystem::OnEatFish() {
    rewardedData->IncreaseFishCount();
    isNeededFishCount = rewardedData->GetFishCount() >= neededFishCount;
}

void RewardedPrizeSystem::OnUpdate() {
    const float deltaTime = Time::Delta();
    // Tutorial time does not count towards the first opening.
    if (!isFirstRwOpenTimeReached && !*TutorialFlag::isTutorial) {
        _elapsedSinceStart += deltaTime;
        if (_elapsedSinceStart >= _firstRwOpenTime) isFirstRwOpenTimeReached = true;
    }
    switch (offerStatus.Value()) {
        case OfferState::RewardedOffer: RunOfferTimer(deltaTime); break;
        case OfferState::Countdown: RunCountdown(deltaTime); break;
        case OfferState::OfferSelection: break;
    }
    // The daily window counts down in every state, but its remaining time is drawn only while the
    // selection view is open.
    if (!runWatchableTimer) return;
    remainWatchableTimer -= deltaTime;
    const bool selecting = offerStatus.Value() == OfferState::OfferSelection;
    if (selecting && ui) ui->SetLimitTimer(remainWatchableTimer);
    if (remainWatchableTimer >= 0) return;
    // Play time may run ahead of the clock that the window's end is written in: the check then counts down the rest.
    CheckDailyWindow();
    if (selecting && ui) ui->ShowLimit(!HasVideoRight());
}

// Either enough eaten fish or enough play time opens the prize for the first time; the other
// conditions must all hold as well.
bool RewardedPrizeSystem::CanCountDown() const {
    return _rewardedActive && !*TutorialFlag::isTutorial && RAdManager::IsHasRewarded() &&
           (isNeededFishCount || isFirstRwOpenTimeReached) && _canShowPrize &&
           !(linearQuestHoldsPrize && LinearQuests::LinearQuestManager::IsActive());
}

void RewardedPrizeSystem::RunCountdown(float deltaTime) {
    // A failed condition pauses the countdown and does not reset it: with 5 seconds left, 5
    // seconds remain when the conditions hold again.
    if (!CanCountDown()) return;
    _localCountdownTimer -= deltaTime;
    if (_localCountdownTimer <= 0) ChangeState(OfferState::RewardedOffer);
}

void RewardedPrizeSystem::RunOfferTimer(float deltaTime) {
    _localRewardOfferTimer -= deltaTime;
    // The label drops fractions and stops at 0: 2.5 seconds left reads 2, and a frame that
    // overshoots to -0.1 reads 0.
    if (ui)
        ui->SetTimer(Fmap(_localRewardOfferTimer, 0, rewardTimer, 0, 1), int(std::max(0.f, _localRewardOfferTimer)));
    if (_localRewardOfferTimer <= 0) ChangeState(OfferState::Countdown);
}

void RewardedPrizeSystem::OnStateChanged() {
    switch (offerStatus.Value()) {
        case OfferState::Countdown:
            _localCountdownTimer = countdownTimer;
            if (ui) {
                ui->ToggleRewardedButton(false);
                ui->ShowView(false, false);
            }
            break;
        case OfferState::RewardedOffer:
            _localRewardOfferTimer = rewardTimer;
            // Draws the full time before the button appears. If `rewardTimer` is not above 0, this
            // call already returns to Countdown through a nested OnStateChanged, and the test
            // below then keeps an offer from being created.
            RunOfferTimer(0);
            if (offerStatus.Value() == OfferState::RewardedOffer) CreateOffer();
            break;
        case OfferState::OfferSelection:
            if (ui) {
                ui->ToggleRewardedButton(false);
                ui->ShowView(true, statueData->DidChutuluStatueRised());
                ui->ShowLimit(!HasVideoRight());
            }
            break;
    }
}

void RewardedPrizeSystem::CreateOffer() {
    if (ui) ui->SetWatchCount(GetRemainRewardedCount());
    currentOfferLevel = _offers.CreateOffer(_neededOffers);
    currentOffer = currentOfferLevel ? offerManager->GetOffer(currentOfferLevel->offerName) : nullptr;
    if (currentOfferLevel && !currentOffer)
        Log::Warning("The timed prize's offer {} is not among the shop's offers",
                     EnumName(currentOfferLevel->offerName));
    // With nothing to offer, the prize waits for another countdown.
    if (!currentOffer) {
        // Level and offer are cleared together, so the click handlers never see a level without
        // its offer.
        currentOfferLevel = nullptr;
        ChangeState(OfferState::Countdown);
        return;
    }
    StartOffer();
}

void RewardedPrizeSystem::StartOffer() {
    if (ui) {
        ui->ShowOffer(*currentOffer);
        ui->ToggleRewardedButton(true);
        ui->RefreshUseKey(currentOfferLevel);
    }
    SendAnalytics(&RAnalytics::Economy::RWADShowed);
}

void RewardedPrizeSystem::OnClick_SelectRewarded() {
    if (!currentOffer) return;
    // The owner of the unlimited key is paid straight from the HUD button, without the selection
    // view or a video.
    if (currentOfferLevel && currentOfferLevel->canUseKey &&
        EconomyManager::HasCurrency(currentOfferLevel->unlimitedKey)) {
        GrantOffer(true);
        return;
    }
    ChangeState(OfferState::OfferSelection);
    SendAnalytics(&RAnalytics::Economy::RWADTapped);
}

void RewardedPrizeSystem::OnClick_WatchRewarded() {
    if (!RewardIsValid()) {
        ShowNoADS();
        return;
    }
    RAdManager::ShowRewarded(this, [this] { OnWatched(); }, RewardedName::tenSecOffer);
    _isRewardAvailable = false;
    SendAnalytics(&RAnalytics::Economy::RWADStarted);
}

void RewardedPrizeSystem::OnWatched() {
    if (!currentOffer) return;
    // A copy, because GrantOffer raises events whose handlers could change `currentOffer`, and the
    // name is still needed to find the matching prize.
    const Offer offer = *currentOffer;
    GrantOffer(false);
    for (const Ref<IRewardedPrize>& prize : _otherRewardPrizes) {
        if (prize && prize->GetOfferName() == offer.offerName) {
            prize->OnWatched();
            break;
        }
    }
    SendAnalytics(&RAnalytics::Economy::RWADCollected);
}

void RewardedPrizeSystem::OnClick_UseKey() {
    if (!currentOfferLevel || !currentOffer) return;
    if (EconomyManager::HasCurrency(currentOfferLevel->keyType)) {
        // The key is spent before the grant saves, so that the prize and its price reach the disk together.
        EconomyManager::DecreaseCurrency(currentOfferLevel->keyType, 1, EnumName(currentOffer->offerName));
        GrantOffer(true);
    } else if (EconomyManager::HasCurrency(currentOfferLevel->unlimitedKey)) {
        GrantOffer(true);
    } else {
        // With neither key nothing is paid and the state stays as it is; the shop is asked to open
        // at the missing key.
        EventManager::IAPShop::OnIAPShopGoFindTo.Invoke(currentOfferLevel->keyType);
    }
}

void RewardedPrizeSystem::OnClick_ExitRewarded() {
    if (ui) ui->ShowView(false, false);
    ChangeState(OfferState::Countdown);
}

// Pays the current offer, whether by video or key. The video is counted before the save event, so
// that the prize and the used-up turn are stored together, and the want-more view hears of it
// last.
void RewardedPrizeSystem::GrantOffer(bool withKey) {
    if (!currentOffer) return;
    const Offer offer = *currentOffer;
    // Paid and saved at the grant: the want-more view only shows the prize, so a kill before its Collect loses nothing.
    EconomyManager::IncreaseCurrency(offer.currencyType, offer.amount, "RewardedWantMore");
    // The paid offer goes back to the position. In A B C, showing A moved the position to 1; this
    // returns it to 0, so A is the next candidate again. Pearls are left where they are.
    _offers.MakeOfferPrior(offer.offerName);
    if (!withKey) CountVideo();
    EventManager::Game::OnSaveGameForAndroid.Invoke();
    EventManager::IAPShop::OnRewardCollect.Invoke(offer.amount, offer.currencyType, offer.offerName);
}

bool RewardedPrizeSystem::RewardIsValid() {
    return RAdManager::CheckIsRewardedAvailable();
}

void RewardedPrizeSystem::ShowNoADS() {
    EventManager::HUD::OnADSNotAvaliableViewOpened.Invoke();
}

bool RewardedPrizeSystem::HasVideoRight() const {
    // With a limit of 5, a count of 4 still allows a video and a count of 5 does not.
    return _unlimitedRewarded || rewardedData->GetDailyRewardedCount() < watchMaxRewardedCount;
}

void RewardedPrizeSystem::CountVideo() {
    if (_unlimitedRewarded) return;
    // The first video of a window fixes its end; later ones leave that end alone.
    if (watchCount == 0) {
        rewardedData->SetRewardedWatchDate(
            DateTime::Now().AddSeconds(RemoteManager::GetDailyRewardedTimer()).ToString());
        CheckDailyWindow();
    }
    // Raised only after CheckDailyWindow, which overwrites `watchCount` with the stored count or
    // with 0.
    ++watchCount;
    rewardedData->SetDailyRewardedWatchCount(watchCount);
}

// Restores the window from its stored end. An end still ahead, say by 90 seconds, gives a timer of
// 90 and the stored count; a past or unreadable end starts afresh with a count of 0 and no timer.
// Unlimited videos need no window.
void RewardedPrizeSystem::CheckDailyWindow() {
    runWatchableTimer = false;
    if (_unlimitedRewarded) return;
    const std::optional<DateTime> end = DateTime::TryParse(rewardedData->GetRewardedWatchDate());
    const DateTime now = DateTime::Now();
    if (end && *end > now) {
        remainWatchableTimer = (*end - now).TotalSeconds();
        watchCount = rewardedData->GetDailyRewardedCount();
        runWatchableTimer = true;
        return;
    }
    watchCount = 0;
    rewardedData->SetDailyRewardedWatchCount(0);
}

void RewardedPrizeSystem::OnRewardReceived(std::string) {
    _isRewardAvailable = true;
}

void RewardedPrizeSystem::OnVideoClosed() {
    // Reports only a video closed without its reward; OnRewardReceived sets the flag that tells
    // the two apart.
    if (offerStatus.Value() == OfferState::OfferSelection && !_isRewardAvailable)
        SendAnalytics(&RAnalytics::Economy::RWADClosed);
}

void RewardedPrizeSystem::SendAnalytics(void (*send)(const MemberName&, int)) const {
    // Nothing is sent without an offer, and the amount loses its fraction: 2.7 is sent as 2.
    if (currentOffer) send(currentOffer->currencyType, int(currentOffer->amount));
}

}  // namespace zarv
