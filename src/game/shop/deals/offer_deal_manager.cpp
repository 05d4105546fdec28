/*
 * Keeps the running deals in step with the save, the remote configuration and the player's
 * progress. Construct fills the static shared state, adjusts the collection, restores the saved
 * deals, opens newly eligible ones and starts the loop last; level, tutorial and quest events
 * evaluate the conditions again later. A deal that opens enters two shared lists, the live deals
 * and the evaluated configs, and RemoveActiveOffer takes it out of both. The static getters read
 * the same shared state, so they give real data only once Construct has run.
 */
#include "game/shop/deals/offer_deal_manager.h"

#include <algorithm>

#include "game/app/events/base_events.h"
#include "game/app/events/offer_deal_events.h"
#include "game/app/events/player_events.h"
#include "game/app/events/quest_events.h"
#include "game/app/events/tutorial_events.h"
#include "game/app/remote/remote_manager.h"
#include "game/shop/deals/offer_deal_loop.h"
#include "game/shop/store/offer_manager.h"

namespace zarv {

namespace {

using Conditions::ConditionHelper;

constexpr double kBossQuestSettleSeconds = 1;

}  // namespace

// Assigning the whole shared struct also empties both deal lists, so nothing stays from an earlier
// Construct. The condition source, the offer manager and the live event status are set before the
// first deal is built, because the condition checks and Create use them. Without a collection the
// method stops there: no deal opens and no loop starts.
void OfferDealManager::Construct(RDataOfferDeal& dataOfferDeal, OfferManager& offers, RDataMainQuest& dataMainQuest) {
    *shared = {.dataOfferDeal = dataOfferDeal, .dataMainQuest = dataMainQuest, .collection = collection};
    *Conditions::ConditionSources::dataMainQuest = dataMainQuest;
    offerManager = offers;
    runtimeEventSystem = FindInScenes<ILiveEventStatus>(Search::IncludeInactive);
    if (!collection) return;

    // LoadActiveOfferDeals reads the conditions and the loop's list from the collection, so the
    // changes to the collection come before it.
    collection->DeserializeOfferDealLoopRemote();
    ApplyRemotes();
    collection->ApplyAllOfferDealsToRemoteAmounts();
    collection->SetDateConditionsExpirationDuration();
    // Restoring comes before evaluating: a restored config is then already listed as evaluated and
    // is not opened a second time. A deal that restoring sets to Inactive can open afresh in the
    // evaluation that follows.
    LoadActiveOfferDeals();
    EvaluateOfferDealConditions();

    if (loopControllerTemplate) {
        auto& loop = Instantiate(loopControllerTemplate, &GetTransform()).Require<OfferDealLoopController>();
        // Stored before Initialise, so that OfferDealLoop() already returns the loop to a deal
        // opened during that call. While the saved deals are restored above, the loop is not yet
        // set.
        offerDealLoop = loop;
        loop.Initialise(this, collection);
    }
}

// Offers and sales are fetched separately; when one has no remote, the other is still applied.
void OfferDealManager::ApplyRemotes() const {
    if (auto offers = RemoteManager::GetOfferRemote<OfferRemote>()) collection->ApplyOfferRemotes(*offers);
    if (auto sales = RemoteManager::GetSaleRemote<SaleRemote>()) collection->ApplySaleRemotes(*sales);
}

void OfferDealManager::OnEnable() {
    EventManager::Player::OnLevelIncreased.Add(this, &OfferDealManager::EvaluateOfferDealConditions);
    EventManager::Base::OnRizidCompleted.Add(this, &OfferDealManager::EvaluateOfferDealConditions);
    EventManager::Tutorial::OnTutorialv2Completed.Add(this, &OfferDealManager::EvaluateOfferDealConditions);
    EventManager::Quest::OnQuestRemoved.Add(this, &OfferDealManager::OnQuestRemoved);
    EventManager::Quest::OnQuestAdded.Add(this, &OfferDealManager::OnQuestAdded);
}

// Mirrors OnEnable. A handler added there must be removed here, or a disabled manager would go on
// opening deals.
void OfferDealManager::OnDisable() {
    EventManager::Player::OnLevelIncreased.Remove(this, &OfferDealManager::EvaluateOfferDealConditions);
    EventManager::Base::OnRizidCompleted.Remove(this, &OfferDealManager::EvaluateOfferDealConditions);
    EventManager::Tutorial::OnTutorialv2Completed.Remove(this, &OfferDealManager::EvaluateOfferDealConditions);
    EventManager::Quest::OnQuestRemoved.Remove(this, &OfferDealManager::OnQuestRemoved);
    EventManager::Quest::OnQuestAdded.Remove(this, &OfferDealManager::OnQuestAdded);
}

void OfferDealManager::OnQuestRemoved(const std::shared_ptr<QuestDetails>& quest) {
    if (quest && quest->name == QuestNameLibrary::BoneFeast) EvaluateOfferDealConditions();
}

void OfferDealManager::OnQuestAdded(const std::shared_ptr<QuestDetails>& quest) {
    if (quest && quest->name == QuestNameLibrary::KingOfTheSeas) Run(EvaluateAfterASecond());
}

// The conditions are read after the wait, not when the quest arrives, so changes made during that
// second count. The wait follows the scaled clock.
Task<> OfferDealManager::EvaluateAfterASecond() {
    co_await Delay(kBossQuestSettleSeconds, Clock::Scaled);
    EvaluateOfferDealConditions();
}

// Does not queue the panel as a pop-up; Open does that for evaluated deals, while the loop calls
// this method directly.
Ref<OfferDeal> OfferDealManager::AddOfferDeal(const std::shared_ptr<OfferDealConfigsBase>& config) {
    OfferDeal& deal = _offerDealUIManager->Create(config, offerManager, this, runtimeEventSystem);
    shared->activeOfferDeals.emplace_back(deal);
    shared->evaluatedOfferDealConfigs.push_back(config);
    // Listed first, so that a day sale's start finds the sale running.
    deal.Activate();
    return deal;
}

// Adding an id that is already saved changes nothing, so the saved list holds it once.
void OfferDealManager::AddActiveOffer(OfferDealIdentifiers id) {
    ActiveOfferDealsData data = GetActiveOfferDealsData();
    if (std::ranges::find(*data.ids, id) != data.ids->end()) return;
    data.ids->push_back(id);
    SetActiveOfferDealsData(data);
}

// The saved list decides whether the deal still counts as active. When its id is gone from there,
// the call leaves the shared lists alone and raises no event, so closing a deal twice has the
// effect of closing it once.
void OfferDealManager::RemoveActiveOffer(OfferDeal& deal, OfferDealIdentifiers id) {
    ActiveOfferDealsData data = GetActiveOfferDealsData();
    if (std::ranges::find(*data.ids, id) == data.ids->end()) return;
    std::erase(*data.ids, id);
    SetActiveOfferDealsData(data);
    // The live deal is matched by address and its config by id. Once the config has left the
    // evaluated list, the deal may open again, provided its saved state is Inactive and its
    // conditions are met.
    std::erase_if(shared->activeOfferDeals, [&deal](const Ref<OfferDeal>& each) { return each.Get() == &deal; });
    if (const OfferDealConfigsBase* config = Collection() ? Collection()->GetOfferDeal(id) : nullptr) {
        std::erase_if(shared->evaluatedOfferDealConfigs,
                      [config](const std::shared_ptr<OfferDealConfigsBase>& each) { return each.get() == config; });
    }
    // Raised for a removed deal of whatever category, not for day sales alone.
    EventManager::OfferDeal::OnSaleOfferDealEnded.Invoke();
}

// Reopens the deals from the saved list, looking each id up first among the ordinary deals and
// then in the loop's list. An id found in neither opens nothing but stays saved.
void OfferDealManager::LoadActiveOfferDeals() {
    ActiveOfferDealsData data = GetActiveOfferDealsData();
    // A copy, because the loop below erases from the list that data holds.
    const std::vector<OfferDealIdentifiers> ids = *data.ids;
    for (const OfferDealIdentifiers id : ids) {
        std::shared_ptr<OfferDealConfigsBase> config;
        for (const auto* list : {&collection->offerDealsCollections, &collection->offerDealsLoop.offerDealNames}) {
            for (const OfferDealConfig& each : *list) {
                if (!config && each && each->id == id) config = each.config;
            }
        }
        if (!config) continue;
        const std::shared_ptr<OfferDealData> saved = GetOfferDealData(id);
        // A deal comes back only while its countdown runs and its conditions still hold. With
        // three saved ids of which the second has run out, that one is set to Inactive and
        // dropped, and the first and third are reopened and saved.
        if (!ConditionHelper::IsCountdownActive(*saved) ||
            !ConditionHelper::AreAllConditionsMet(config->conditionConfigs)) {
            saved->state = OfferDealState::Inactive;
            SetOfferDealData(id, saved);
            std::erase(*data.ids, id);
            continue;
        }
        OfferDeal& deal = _offerDealUIManager->Create(config, offerManager, this, runtimeEventSystem);
        shared->activeOfferDeals.emplace_back(deal);
        shared->evaluatedOfferDealConfigs.push_back(config);
        deal.Activate();
        if (IQueuable* panel = deal.Panel()) PopUpQueueSystem::AddToQueue(panel);
    }
    SetActiveOfferDealsData(data);
}

// Several deals can open in one call, in the collection's order. The loop's own deals are not
// looked at here.
void OfferDealManager::EvaluateOfferDealConditions() {
    if (!collection) return;
    for (const OfferDealConfig& config : collection->offerDealsCollections) {
        // Two separate guards: the first skips configs opened since Construct, the second skips
        // deals whose saved state is not Inactive, even if they have no object in this scene.
        if (!config || IsOfferAlreadyEvaluated(*config) || IsOfferDealActive(*config)) continue;
        if (!ConditionHelper::AreAllConditionsMet(config->conditionConfigs)) continue;
        Open(config.config);
    }
}

void OfferDealManager::Open(const std::shared_ptr<OfferDealConfigsBase>& config) {
    const Ref<OfferDeal> deal = AddOfferDeal(config);
    if (IQueuable* panel = deal->Panel()) PopUpQueueSystem::AddToQueue(panel);
}

// With a pause of 60 seconds and 30 left on the running deal, the result is 90; without that deal
// it is 60. The first match ends the search.
float OfferDealManager::GetTimeUntilNextOffer() const {
    float seconds = collection ? collection->offerDealsLoop.nextOfferDuration : 0;
    for (const Ref<OfferDeal>& deal : shared->activeOfferDeals) {
        if (deal && deal->Config().id == OfferDealIdentifiers::CrazyZarvoffer) {
            seconds += deal->Countdown();
            break;
        }
    }
    return seconds;
}

OfferDealCollection* OfferDealManager::Collection() {
    return shared->collection.Get();
}

RDataMainQuest* OfferDealManager::DataMainQuest() {
    return shared->dataMainQuest.Get();
}

bool OfferDealManager::HasAnySaleOfferDeal() {
    return GetCurrentSaleOfferDeal() != nullptr;
}

// A config marked as a day sale but of another class is passed over and the search goes on. Null
// means no sale is running; the pointer stays owned by its config.
OfferDealDaySaleConfigs* OfferDealManager::GetCurrentSaleOfferDeal() {
    for (const auto& config : shared->evaluatedOfferDealConfigs) {
        if (config->category == OfferDealCategories::DaySale) {
            if (auto* sale = dynamic_cast<OfferDealDaySaleConfigs*>(config.get())) return sale;
        }
    }
    return nullptr;
}

// Compares addresses, so a different config object with the same id does not count as evaluated.
bool OfferDealManager::IsOfferAlreadyEvaluated(const OfferDealConfigsBase& config) {
    return std::ranges::any_of(shared->evaluatedOfferDealConfigs,
                               [&config](const auto& each) { return each.get() == &config; });
}

bool OfferDealManager::IsOfferDealActive(const OfferDealConfigsBase& config) {
    return GetOfferDealData(config.id)->state != OfferDealState::Inactive;
}

std::vector<Ref<OfferDeal>> OfferDealManager::ActiveOfferDeals() {
    return shared->activeOfferDeals;
}

// Before Construct has set the repository, callers get a fresh default record, so changes to it
// are lost, and the setter below drops what it is given.
std::shared_ptr<OfferDealData> OfferDealManager::GetOfferDealData(OfferDealIdentifiers id) {
    return shared->dataOfferDeal ? shared->dataOfferDeal->GetOfferDealData(id) : std::make_shared<OfferDealData>();
}

void OfferDealManager::SetOfferDealData(OfferDealIdentifiers id, std::shared_ptr<OfferDealData> data) {
    if (shared->dataOfferDeal) shared->dataOfferDeal->SetOfferDealData(id, std::move(data));
}

ActiveOfferDealsData OfferDealManager::GetActiveOfferDealsData() {
    return shared->dataOfferDeal ? shared->dataOfferDeal->GetActiveOfferDealsData() : ActiveOfferDealsData{};
}

void OfferDealManager::SetActiveOfferDealsData(const ActiveOfferDealsData& data) {
    if (shared->dataOfferDeal) shared->dataOfferDeal->SetActiveOfferDealsData(data);
}

std::shared_ptr<OfferDealLoopData> OfferDealManager::GetOfferDealLoopData() {
    return shared->dataOfferDeal ? shared->dataOfferDeal->GetOfferDealLoopData()
                                 : std::make_shared<OfferDealLoopData>();
}

void OfferDealManager::SetOfferDealLoopData(std::shared_ptr<OfferDealLoopData> data) {
    if (shared->dataOfferDeal) shared->dataOfferDeal->SetOfferDealLoopData(std::move(data));
}

// --- building one deal

OfferDeal& OfferDealUIManager::Create(const std::shared_ptr<OfferDealConfigsBase>& config,
                                      Ref<OfferManager> offerManager, Ref<IOfferDealManager> dealManager,
                                      Ref<ILiveEventStatus> liveEvents) {
    // Without a parent of its own the deal is placed under this object. The button and panel are
    // moved only when both of their parents are set, and before Initialise runs. Activation is
    // left to the callers, which list the deal first.
    Object& object = Instantiate(config->dealTemplate, offerDealsParent ? *offerDealsParent : GetTransform());
    auto& deal = object.Require<OfferDeal>();
    if (buttonsParent && panelParent) deal.SetUI(*buttonsParent, *panelParent);
    deal.Initialise(config, offerManager, dealManager, liveEvents);
    return deal;
}

}  // namespace zarv
