/*
 * Opens the looped deals one after another with a pause between them. InitialStateCheck is the
 * hub: the first load, the end of a pause and a level gained all lead there, and the state decides
 * whether to open a deal, look at the open one or resume a saved pause. A purchase or a closed
 * deal moves the position on and starts the next pause, whose end comes back to the hub. The
 * controller and both handlers share one local data object, and the handlers need it before the
 * first load, since that load may already open a deal or start a pause.
 */
#include "game/shop/deals/offer_deal_loop.h"

#include <algorithm>

#include "engine/core/date_time.h"
#include "game/app/events/player_events.h"
#include "game/shop/deals/offer_deal_manager.h"

namespace zarv {

namespace {

// Must match the 1 that CountDown takes off at each pass, or pauses would run faster or slower
// than their length in seconds.
constexpr double kCountdownStepSeconds = 1;

}  // namespace

// --- where the loop stands

void OfferDealLoopLocalData::Describe(Fields& fields) {
    fields("dataHandler", dataHandler)("logicHandler", logicHandler);
}

// These are the loop's own conditions; each deal's are tested apart, when it is about to open.
bool OfferDealLoopLocalData::AreAllConditionsMet() const {
    return Conditions::ConditionHelper::AreAllConditionsMet(collection->offerDealsLoop.conditions);
}

// The order can change between sessions, so a saved id may no longer be in it; the first deal then
// stands in, without the stored id being changed. An empty order gives the stored id back.
OfferDealIdentifiers OfferDealLoopLocalData::CurrentOfferID() const {
    const auto& order = OfferDealNames();
    if (std::ranges::any_of(order, [this](const OfferDealConfig& deal) { return deal->id == currentOfferID; }))
        return currentOfferID;
    return order.empty() ? currentOfferID : order.front()->id;
}

void OfferDealLoopLocalData::SetCurrentOfferID(OfferDealIdentifiers id) {
    const auto& order = OfferDealNames();
    const bool held = std::ranges::any_of(order, [id](const OfferDealConfig& deal) { return deal->id == id; });
    currentOfferID = held || order.empty() ? id : order.front()->id;
}

// Found from the current id, not from a stored index, so a reordered loop goes on from the same
// deal. It is 0 for an empty order too, so check HasOfferDeal before using it as an index.
int OfferDealLoopLocalData::CurrentIndexInLoop() const {
    const auto& order = OfferDealNames();
    const OfferDealIdentifiers current = CurrentOfferID();
    const auto found =
        std::ranges::find_if(order, [current](const OfferDealConfig& deal) { return deal->id == current; });
    return found == order.end() ? 0 : static_cast<int>(found - order.begin());
}

// An index outside the order starts the round again: in an order of four, stepping on from 3 asks
// for 4 and gets 0.
void OfferDealLoopLocalData::SetCurrentIndexInLoop(int index) {
    if (index < 0 || index >= OfferDealsLoopCount()) index = 0;
    _currentIndexInLoop = index;
    if (HasOfferDeal()) SetCurrentOfferID(OfferDealNames()[index]->id);
}

// --- the controller

void OfferDealLoopController::Initialise(Ref<IOfferDealManager> manager, Asset<OfferDealCollection> collection) {
    // The manager and collection go in first, because LoadData at the end of the setup reads the
    // collection and may add a deal through the manager.
    localData->OfferDealManager = manager;
    localData->collection = std::move(collection);
    // The logic handler comes before the data handler: the first load can start a countdown, which
    // needs the logic handler's local data.
    if (localData->logicHandler) localData->logicHandler->Initialise(localData, this);
    if (localData->dataHandler) {
        localData->dataHandler->Initialise(localData, this);
        localData->dataHandler->LoadData();
    }
    // A new level may meet conditions that held the loop back, so each one tries again.
    EventManager::Player::OnLevelIncreased.Add(this, &OfferDealLoopController::InitialStateCheck);
}

void OfferDealLoopController::OnDestroy() {
    EventManager::Player::OnLevelIncreased.Remove(this, &OfferDealLoopController::InitialStateCheck);
}

// While a condition of the loop is unmet the state stays as it is, and a later call picks up from
// there.
void OfferDealLoopController::InitialStateCheck() {
    if (!localData->collection || !localData->HasOfferDeal() || !localData->AreAllConditionsMet()) return;
    switch (localData->state) {
        case OfferDealLoopState::Inactive: ActivateNextOfferDeal(); break;
        case OfferDealLoopState::HasOffer: CheckCurrentOfferState(); break;
        case OfferDealLoopState::Countdown:
            // A pause that runs already counts; only a saved one has time away to take off.
            if (localData->logicHandler && !localData->logicHandler->IsCounting())
                localData->logicHandler->CalculateOffline();
            break;
    }
}

// A saved HasOffer state can outlive its deal. When that deal is neither evaluated nor active, the
// loop looks for one to open again. The order must not be empty here, which InitialStateCheck
// makes sure of.
void OfferDealLoopController::CheckCurrentOfferState() {
    const OfferDealConfig& current = localData->OfferDealNames()[localData->CurrentIndexInLoop()];
    if (!OfferDealManager::IsOfferAlreadyEvaluated(*current) && !OfferDealManager::IsOfferDealActive(*current))
        ActivateNextOfferDeal();
}

// Tries the deal the loop stands at, and moves on only when that one is bought, already in play or
// held back by its conditions. In an order A, B, C with B bought, it steps to C and starts a short
// pause, after which C is tried. Taking one step per pause keeps a round of blocked deals from
// being run through in a single call.
void OfferDealLoopController::ActivateNextOfferDeal() {
    if (!DidPurchased(localData->CurrentOfferID())) {
        const OfferDealConfig& current = localData->OfferDealNames()[localData->CurrentIndexInLoop()];
        if (!OfferDealManager::IsOfferAlreadyEvaluated(*current) && !OfferDealManager::IsOfferDealActive(*current) &&
            Conditions::ConditionHelper::AreAllConditionsMet(current->conditionConfigs)) {
            ActivateOffer(current.config);
            return;
        }
    }
    localData->SetCurrentIndexInLoop(localData->CurrentIndexInLoop() + 1);
    StartOfferFakeCountdown();
}

void OfferDealLoopController::ActivateOffer(const std::shared_ptr<OfferDealConfigsBase>& config) {
    // Must come before the state is set, because StopCountdown puts it back to Inactive.
    if (localData->logicHandler) localData->logicHandler->StopCountdown();
    localData->state = OfferDealLoopState::HasOffer;
    localData->currentOfferID = config->id;
    if (!localData->OfferDealManager) return;
    const Ref<OfferDeal> deal = localData->OfferDealManager->AddOfferDeal(config);
    if (IQueuable* panel = deal->Panel()) PopUpQueueSystem::AddToQueue(panel);
}

void OfferDealLoopController::Purchased(OfferDeal& deal) {
    if (!IsExistInLoop(deal.Config().id)) return;
    // Recorded before the loop moves on, and also when AdvanceAfter then does nothing, so a
    // repeated purchase still renews the date.
    UpdatePurchaseData(deal.Config().id);
    AdvanceAfter(deal);
}

// Leaves no purchase record, so a deal that closes unbought can open again in a later round.
void OfferDealLoopController::OfferDealInactivated(OfferDeal& deal) {
    if (IsExistInLoop(deal.Config().id)) AdvanceAfter(deal);
}

void OfferDealLoopController::AdvanceAfter(OfferDeal& deal) {
    // A deal bought to its limit closes, reports the purchase and later closes again at the end of its countdown:
    // only the first of these moves the loop on.
    if (std::ranges::find(advancedFor, &deal) != advancedFor.end()) return;
    // Holds the deal object, not its id, so a new object for the same deal can move the loop on
    // again.
    advancedFor.push_back(&deal);
    // The position moves before the pause starts, so a save made during the pause already points
    // at the next deal.
    localData->SetCurrentIndexInLoop(localData->CurrentIndexInLoop() + 1);
    localData->state = OfferDealLoopState::Inactive;
    if (localData->logicHandler)
        localData->logicHandler->StartCountdown(localData->collection->offerDealsLoop.nextOfferDuration);
}

bool OfferDealLoopController::IsExistInLoop(OfferDealIdentifiers id) const {
    return localData->collection && std::ranges::any_of(localData->OfferDealNames(),
                                                        [id](const OfferDealConfig& deal) { return deal->id == id; });
}

// An id outside the order counts as bought, which keeps ActivateNextOfferDeal from opening it.
bool OfferDealLoopController::DidPurchased(OfferDealIdentifiers id) const {
    if (!IsExistInLoop(id)) return true;
    const auto& purchases = localData->PurchaseDatas();
    const auto found = std::ranges::find(purchases, id, &OfferDealLoopPurchaseData::id);
    return found != purchases.end() && found->didPurchased;
}

// Keeps one entry for each id, renewing the date of an existing one. The date is stored as text,
// which CheckAndUpdatePurchaseStatus parses to time the reset.
void OfferDealLoopController::UpdatePurchaseData(OfferDealIdentifiers id) {
    auto& purchases = localData->PurchaseDatas();
    const std::string now = DateTime::Now().ToString();
    const auto found = std::ranges::find(purchases, id, &OfferDealLoopPurchaseData::id);
    if (found == purchases.end()) {
        purchases.push_back({.id = id, .didPurchased = true, .purchasedDate = now});
    } else {
        found->didPurchased = true;
        found->purchasedDate = now;
    }
}

// Uses the same countdown as a real pause, so its end leads to the next try.
void OfferDealLoopController::StartOfferFakeCountdown() {
    if (localData->logicHandler) localData->logicHandler->StartCountdown(kFakeCountdownSeconds);
}

// --- the data handler

void OfferDealLoopDataHandler::Initialise(std::shared_ptr<OfferDealLoopLocalData> data,
                                          Ref<OfferDealLoopController> controller) {
    _localData = std::move(data);
    loopController = controller;
}

// The order matters: the purchases are in the record, and their reset has to be worked out before
// InitialCheck, which may open a deal depending on them.
void OfferDealLoopDataHandler::LoadData() {
    if (!_localData) return;
    UpdateLocalData(OfferDealManager::GetOfferDealLoopData());
    CheckAndUpdatePurchaseStatus();
    InitialCheck();
}

// The record itself is kept, not just its values, because the purchases are read and changed in
// it. It must not be null.
void OfferDealLoopDataHandler::UpdateLocalData(const std::shared_ptr<OfferDealLoopData>& saved) {
    _localData->record = saved;
    _localData->state = saved->state;
    _localData->currentOfferID = saved->currentOfferID;
    _localData->countdown = saved->countdown;
    _localData->offlineString = saved->offlineString;
}

void OfferDealLoopDataHandler::CheckAndUpdatePurchaseStatus() {
    const float reset = _localData->collection->offerDealsLoop.purchasedOfferResetDuration;
    for (OfferDealLoopPurchaseData& purchase : _localData->PurchaseDatas()) {
        const std::optional<DateTime> date =
            purchase.purchasedDate ? DateTime::TryParse(*purchase.purchasedDate) : std::nullopt;
        // With a reset of 3600 seconds, a deal bought 3601 seconds ago is free again and one
        // bought exactly 3600 ago is not. An entry whose date is absent or does not parse keeps
        // its flag.
        if (date && (DateTime::Now() - *date).TotalSeconds() > reset) purchase.didPurchased = false;
    }
}

void OfferDealLoopDataHandler::InitialCheck() {
    if (_localData->state == OfferDealLoopState::Inactive)
        _localData->countdown = _localData->collection->offerDealsLoop.nextOfferDuration;
    // The flag is set before the work starts, so later loads by this handler stop here and neither
    // release deals nor check the loop again.
    if (std::exchange(_initialCheck, true)) return;
    // Has to precede the state check, which passes over deals still marked active.
    ReleaseDealsClosedByAQuit();
    if (loopController) loopController->InitialStateCheck();
}

void OfferDealLoopDataHandler::ReleaseDealsClosedByAQuit() {
    // A looped deal bought to its limit waits for the end of its countdown to be offered again; a quit ends that
    // countdown unseen, so at the next start a looped deal that does not run is free again. Its purchase record still
    // keeps it out until the reset time has passed.
    for (const OfferDealConfig& deal : _localData->collection->offerDealsLoop.allOfferDeals) {
        if (!deal || OfferDealManager::IsOfferAlreadyEvaluated(*deal) || !OfferDealManager::IsOfferDealActive(*deal))
            continue;
        const std::shared_ptr<OfferDealData> saved = OfferDealManager::GetOfferDealData(deal->id);
        saved->state = OfferDealState::Inactive;
        OfferDealManager::SetOfferDealData(deal->id, saved);
    }
}

void OfferDealLoopDataHandler::SaveData() {
    // Without a loaded record nothing is written, so starting values cannot replace a save.
    if (!_localData || !_localData->record) return;
    // This is the moment CalculateOffline later measures the time away from.
    _localData->offlineString = DateTime::Now().ToString();
    OfferDealManager::SetOfferDealLoopData(
        std::make_shared<OfferDealLoopData>(OfferDealLoopData{.state = _localData->state,
                                                              .currentOfferID = _localData->currentOfferID,
                                                              .countdown = _localData->countdown,
                                                              .offlineString = _localData->offlineString,
                                                              .purchaseDatas = _localData->PurchaseDatas()}));
    // The stored record is now the new one, whose purchases the loop goes on changing.
    _localData->record = OfferDealManager::GetOfferDealLoopData();
}

void OfferDealLoopDataHandler::HandleApplicationState(bool leaving) {
    if (leaving) {
        SaveData();
        return;
    }
    if (!_localData || !_localData->record) return;
    // Coming back refreshes the purchases only. A running pause is game time and goes on as it stood: taking the time
    // away off it, or starting its loop again, would move the next deal's opening at every return.
    const bool counting = _localData->logicHandler && _localData->logicHandler->IsCounting();
    // Both are read before LoadData, which overwrites them with the saved values.
    const float left = _localData->countdown;
    const OfferDealLoopState state = _localData->state;
    LoadData();
    if (counting) {
        _localData->countdown = left;
        _localData->state = state;
    }
}

// --- the logic handler

void OfferDealLoopLogicHandler::Initialise(std::shared_ptr<OfferDealLoopLocalData> data,
                                           Ref<OfferDealLoopController> controller) {
    _localData = std::move(data);
    loopController = controller;
    _countdownService = std::make_unique<CountdownService>();
}

// The length goes into the local data first, since CountDown reads it from there.
void OfferDealLoopLogicHandler::StartCountdown(float seconds) {
    _localData->countdown = seconds;
    Run(CountDown(this, _countdownCts.Renew()));
}

// The remaining time lives in the local data, so a save at any moment finds it. Each second is
// taken off before it is waited for: from 3 the value goes to 2, 1 and 0 with a wait after each,
// three seconds in all. A length of 0 or less completes without a wait.
Task<> OfferDealLoopLogicHandler::CountDown(Ref<OfferDealLoopLogicHandler> self, CancellationToken token) {
    self->_localData->state = OfferDealLoopState::Countdown;
    self->isCounting = true;
    while (self->_localData->countdown > 0) {
        self->_localData->countdown = std::max(0.0f, self->_localData->countdown - 1);
        co_await Delay(kCountdownStepSeconds, Clock::Scaled, token);
    }
    // Cleared before completion, because completing may start the next pause, whose own flag would
    // otherwise be wiped.
    self->isCounting = false;
    self->CountdownComplete();
}

void OfferDealLoopLogicHandler::StopCountdown() {
    _countdownCts.Cancel();
    // Cleared here and not left to the cancelled run.
    isCounting = false;
    ResetCountdown();
}

void OfferDealLoopLogicHandler::ResetCountdown() {
    _localData->state = OfferDealLoopState::Inactive;
    _localData->countdown = _localData->collection->offerDealsLoop.nextOfferDuration;
}

void OfferDealLoopLogicHandler::CountdownComplete() {
    // The state must be Inactive before the check; still at Countdown, it would take the branch
    // that resumes a saved pause instead of opening a deal.
    ResetCountdown();
    if (loopController) loopController->InitialStateCheck();
}

// A pause saved with 120 seconds left goes on with 20 after 100 seconds away; after 300 it is at 0
// and completes at once. The callback is empty because the countdown starts either way.
void OfferDealLoopLogicHandler::CalculateOffline() {
    _countdownService->CalculateCountdown(_localData->offlineString, _localData->countdown, {});
    StartCountdown(_localData->countdown);
}

}  // namespace zarv
