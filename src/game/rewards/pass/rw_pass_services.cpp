/*
 * Carries the pass from a watched video to a paid reward. RWService relays the ad manager's event,
 * each track that has opened counts it in its record, and the reward services compare that count
 * with the table they took at opening. A claim first marks its order in the record and then raises
 * the event on which RWRewardPayService pays. Beside this, the weekly calendar starts a new week
 * through ResetProgress, which clears the record and opens the track again.
 */
#include "game/rewards/pass/rw_pass_services.h"

#include <algorithm>

#include "engine/injection/container_builder.h"
#include "game/app/ads/r_ad_manager.h"
#include "game/app/events/game_events.h"
#include "game/app/events/hud_events.h"
#include "game/economy/experience/experience_manager.h"
#include "game/economy/wallet/currency_manager.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/framework/extensions/currency_format.h"
#include "game/persistence/storage/r_storage.h"

namespace zarv {

namespace {

constexpr double kConditionPollSeconds = 1;
constexpr double kWeekDays = 7;

}  // namespace

void RWService::OnCreate() {
    RAdManager::OnRwSeen.Add(this, &RWService::Invoke_RWWatched);
}

void RWService::OnDestroy() {
    // The ad manager's event does not belong to this object, so the handler has to be taken off
    // before the object goes. The handler is static, and `this` serves as the key for removing it.
    RAdManager::OnRwSeen.RemoveAll(this);
}

template <class Interface, class RemoteService, class Record>
void RWTrackServiceOf<Interface, RemoteService, Record>::Construct(RemoteService& remoteService,
                                                                   std::shared_ptr<Record> record) {
    _remoteService = remoteService;
    _data = std::move(record);
    // Comes last because Initialize uses the remote service from its first step.
    Run(Initialize());
}

template <class Interface, class RemoteService, class Record>
Task<> RWTrackServiceOf<Interface, RemoteService, Record>::Initialize() {
    // When the remote record cannot be loaded the run ends here, and OnInitialized is not raised.
    if (!co_await _remoteService->LoadRemote()) co_return;
    // The conditions are tested at once and then again after each delay. A track without a handler
    // skips the wait.
    while (_conditionHandler && !co_await _conditionHandler->DidConditionPassed())
        co_await Delay(kConditionPollSeconds, Clock::Scaled);
    // Set before the event, so listeners that ask Initialized() while handling it already get
    // true.
    initialized = true;
    this->OnInitialized.Invoke();
}

template <class Interface, class RemoteService, class Record>
void RWTrackServiceOf<Interface, RemoteService, Record>::OnEnable() {
    // Tied to enabling, so videos watched while the component is disabled are not counted.
    RWService::OnRWWatched.Add(this, &RWTrackServiceOf::OnRWWatch);
}

template <class Interface, class RemoteService, class Record>
void RWTrackServiceOf<Interface, RemoteService, Record>::OnDisable() {
    RWService::OnRWWatched.RemoveAll(this);
}

template <class Interface, class RemoteService, class Record>
void RWTrackServiceOf<Interface, RemoteService, Record>::OnRWWatch() {
    // Videos seen before the track first opens are dropped, not kept for later.
    if (!initialized || !_data) return;
    ++_data->SeenRWCount;
    this->OnRWCountChanged.Invoke(_data->SeenRWCount);
}

// The member templates are defined in this source file, so other files can link only against the
// instantiations listed here. A new track needs its own line.
template class RWTrackServiceOf<IRWGeneralService, RWGeneralRemoteService, DAL::RWGeneralRData>;
template class RWTrackServiceOf<IRWWeeklyService, RWWeeklyRemoteService, DAL::RWWeeklyRData>;

void RWGeneralService::Construct(RWGeneralRemoteService& remoteService) {
    // The qualified name is needed: this class's one-argument Construct hides the base's
    // two-argument one.
    RWTrackServiceOf::Construct(remoteService, RStorage::Instance().RWGeneralDataModel);
}

void RWWeeklyService::Construct(RWWeeklyRemoteService& remoteService) {
    RWTrackServiceOf::Construct(remoteService, RStorage::Instance().RWWeeklyDataModel);
}

// The record is cleared before the event, so listeners that read it find the new state. Running
// Initialize again raises OnInitialized, which makes the reward service take a fresh table.
// `initialized` stays true throughout, so counting does not pause.
void RWWeeklyService::ResetProgress() {
    Reset(Data());
    OnRWCountChanged.Invoke(0);
    Run(Initialize());
}

template <class Interface, class Track>
void RWRewardServiceOf<Interface, Track>::Attach(Track& service) {
    track = service;
    // Subscribing covers later openings, including the one after a weekly reset, and the check
    // below covers a track that is already open. TakeTable is virtual, so the subclass's version
    // runs.
    service.OnInitialized.Add(this, &RWRewardServiceOf::TakeTable);
    if (service.Initialized()) TakeTable();
}

template <class Interface, class Track>
bool RWRewardServiceOf<Interface, Track>::IsClaimed(int order) const {
    return track && IsCollected(track->Data().CollectedOrders, order);
}

template <class Interface, class Track>
bool RWRewardServiceOf<Interface, Track>::CanClaim(int order) const {
    // With a step of 5, order 2 is refused at 14 videos and allowed at 15. Order -1 would need 5 *
    // 0 = 0 videos, so it is the range check in GetReward that turns it down.
    return !IsClaimed(order) && GetSeenRWCount() >= GetRequireRWCount(order) && GetReward(order).has_value();
}

template <class Interface, class Track>
std::optional<RWRewardData> RWRewardServiceOf<Interface, Track>::GetReward(int order) const {
    if (order < 0 || order >= GetRewardsCount()) return std::nullopt;
    return rewards[order];
}

template <class Interface, class Track>
int RWRewardServiceOf<Interface, Track>::NextOrder() const {
    if (!track) return 0;
    const auto& collected = track->Data().CollectedOrders;
    // Collected orders 0, 1 and 2 give 3. The empty case is handled apart because max needs at
    // least one element. Once all are collected the result lies past the table, and GetReward
    // answers with nothing.
    return collected.empty() ? 0 : std::ranges::max(collected) + 1;
}

template <class Interface, class Track>
std::optional<RWRewardData> RWRewardServiceOf<Interface, Track>::GetNextReward() const {
    return GetReward(NextOrder());
}

template <class Interface, class Track>
int RWRewardServiceOf<Interface, Track>::GetRewardOrder(const RWRewardData& reward) const {
    // Compares by value, so of two equal rewards the first one's order is returned.
    const auto found = std::ranges::find(rewards, reward);
    return found == rewards.end() ? -1 : static_cast<int>(found - rewards.begin());
}

template <class Interface, class Track>
bool RWRewardServiceOf<Interface, Track>::IsThereAnyToClaim() const {
    // Looking at the next reward is enough, since later ones need more videos and cannot be
    // claimed before it.
    return track && track->Initialized() && GetNextReward() && CanClaim(NextOrder());
}

template <class Interface, class Track>
std::vector<RWRewardData> RWRewardServiceOf<Interface, Track>::ClaimAll() {
    std::vector<RWRewardData> claimed;
    // Each pass marks one order, which moves NextOrder on, so the loop ends. With a step of 5, 12
    // videos seen and order 0 collected, it takes order 1 (10 videos) and stops at order 2 (15).
    while (track) {
        const int order = NextOrder();
        const std::optional<RWRewardData> next = GetReward(order);
        if (!next || !CanClaim(order)) break;
        SetAsCollected(track->Data().CollectedOrders, order);
        claimed.push_back(*next);
    }
    // Both events wait until all marks are made, and they are raised even when nothing was taken.
    this->OnAllRewardClaimed.Invoke(claimed);
    this->OnRewardListUpdate.Invoke();
    return claimed;
}

template <class Interface, class Track>
std::optional<RWRewardData> RWRewardServiceOf<Interface, Track>::Claim(int order) {
    const std::optional<RWRewardData> next = GetNextReward();
    // Only the next reward in order, and only once its videos are seen: the collected orders stay unbroken from 0.
    if (!next || order != NextOrder() || !CanClaim(order)) return std::nullopt;
    // Marked before the events, so a listener that claims again cannot take the same reward twice.
    // `next` was copied earlier because GetNextReward now points to the following one.
    SetAsCollected(track->Data().CollectedOrders, order);
    this->OnRewardClaimed.Invoke(*next);
    this->OnRewardListUpdate.Invoke();
    return next;
}

template class RWRewardServiceOf<IRWGeneralRewardService, RWGeneralService>;
template class RWRewardServiceOf<IRWWeeklyRewardService, RWWeeklyService>;

void RWGeneralRewardService::TakeTable() {
    const auto& remote = track->Remote().Remote();
    // Without a remote record the earlier table and step stay in place.
    if (!remote) return;
    perStep = remote->PerStep;
    rewards = remote->Rewards;
}

void RWWeeklyRewardService::TakeTable() {
    const auto& remote = track->Remote().Remote();
    if (!remote) return;
    perStep = remote->PerStep;
    // Read once, so the level noted in the record and the table chosen for it agree.
    const int level = ExperienceManager::GetShowingLevel();
    track->Data().RewardPlayerLevel = level;
    rewards = remote->GetRewards(level);
}

void RWWeeklyLifeTimeService::Construct(RWWeeklyService& weeklyService, IExpireService& expireService) {
    _weeklyService = weeklyService;
    _expireService = expireService;
    // Must exist before the subscription and the direct call below, because Initialize
    // dereferences it.
    time.emplace(GetStartDate(weeklyService.Data()), TimeSpan::FromDays(kWeekDays), TimeSpan());
    weeklyService.OnInitialized.Add(this, &RWWeeklyLifeTimeService::Initialize);
    if (weeklyService.Initialized()) Initialize();
}

void RWWeeklyLifeTimeService::Initialize() {
    if (time->IsReadyToRestart()) return BeginNewWeek();
    SetStartDate(_weeklyService->Data(), time->GetEventStartDate());
    // Each week's end is awaited once, whatever reopens the track meanwhile.
    if (!endRegistration) RegisterEnd();
}

void RWWeeklyLifeTimeService::BeginNewWeek() {
    // The order matters. ResetProgress reopens the track, which leads back into Initialize, and by
    // then the new start date and registration must be in place, or the week would be begun or
    // registered again.
    time->SetStartTime(DateTime::Now());
    SetStartDate(_weeklyService->Data(), time->GetEventStartDate());
    RegisterEnd();
    _weeklyService->ResetProgress();
}

void RWWeeklyLifeTimeService::RegisterEnd() {
    endRegistration = _expireService->RegisterService(time->GetEventEndDate());
    // The lambda keeps a raw pointer only to compare it, so a registration that has since been
    // replaced is ignored when it expires. A shared pointer here would make the registration own
    // itself through its handler.
    endRegistration->OnExpire.Add(this, [this, registration = endRegistration.get()] {
        if (registration == endRegistration.get()) BeginNewWeek();
    });
}

void RWRewardPayService::Construct(RWGeneralRewardService& general, RWWeeklyRewardService& weekly) {
    for (IRWRewardService* service :
         {static_cast<IRWRewardService*>(&general), static_cast<IRWRewardService*>(&weekly)}) {
        // A single claim is wrapped in a list of one, so both kinds of claim go through the same
        // payment.
        service->OnRewardClaimed.Add(this, [](const RWRewardData& reward) { Pay({reward}); });
        service->OnAllRewardClaimed.Add(this, [](const std::vector<RWRewardData>& claimed) { Pay(claimed); });
    }
}

void RWRewardPayService::Pay(const std::vector<RWRewardData>& claimed) {
    std::vector<CurrencyAmount> amounts;
    for (const RWRewardData& reward : claimed) amounts.push_back({reward.Currency, reward.Amount});
    // The claim is already marked: it is paid and saved with it, and the pop-up only shows what it gave.
    for (const CurrencyAmount& amount : amounts)
        EconomyManager::IncreaseCurrency(amount.currencyType, amount.currencyValue, "rw_offer");
    if (!amounts.empty()) EventManager::Game::OnSaveGameForAndroid.Invoke();
    EventManager::HUD::OnCurrencyGlobalInfo.Invoke(amounts, nullptr, RewardCollectedType::None, "");
}

std::string RWRewardMetaDataService::GetRewardValueString(const RWRewardData& reward) const {
    return ToCurrencyFormat(reward.Amount, 2, 0);
}

Sprite RWRewardMetaDataService::GetRewardIcon(const RWRewardData& reward) const {
    return CurrencyManager::GetIconByType(reward.Currency);
}

// AsSelf is needed beside the interface because some services ask for the concrete class, as
// RWRewardPayService and RWWeeklyLifeTimeService do, while the screens ask for the interface.
void RegisterPassServices(ContainerBuilder& builder) {
    builder.RegisterComponent<RWService>();
    builder.RegisterComponent<RWGeneralRemoteService>();
    builder.RegisterComponent<RWWeeklyRemoteService>();
    builder.RegisterComponent<RWGeneralService>().AsSelf().As<IRWGeneralService>();
    builder.RegisterComponent<RWWeeklyService>().AsSelf().As<IRWWeeklyService>();
    builder.RegisterComponent<RWGeneralRewardService>().AsSelf().As<IRWGeneralRewardService>();
    builder.RegisterComponent<RWWeeklyRewardService>().AsSelf().As<IRWWeeklyRewardService>();
    builder.RegisterComponent<RWWeeklyLifeTimeService>().AsSelf().As<IRWWeeklyLifeTimeService>();
    builder.RegisterComponent<RWRewardPayService>();
    builder.RegisterComponent<RWRewardMetaDataService>().AsSelf().As<IRWRewardMetaDataService>();
}

}  // namespace zarv
