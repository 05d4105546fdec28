/*
 * Keeps the player state that events carry, and is the gate most of them pass through.
 * `Initialize` builds the one context from the loaded repositories; from then on the event hub
 * keeps its level and quest flags current. `Send` asks `ForSending` each time, so a change of
 * `fireEvents` counts from the next event.
 */
#include "game/app/analytics/analytics_context.h"

#include "game/app/events/main_quest_events.h"
#include "game/app/events/player_events.h"
#include "game/vocabulary/quest_name_library.h"
#include "platform/publisher/publisher_services.h"

namespace zarv::RAnalytics {

namespace {

constexpr int kLastCoralSeaLevel = 7;

// Built in place by `emplace`, because the event hub holds the context's address.
Static<std::optional<Context>> context;

}  // namespace

Context::Context(RDataUpgrade& upgrades, RDataBlackMarket& market, RDataMainQuest& mainQuests,
                 RDataExperience& experience)
    : upgrades(upgrades),
      market(market),
      experience(experience),
      isDivoziCompleted(mainQuests.GetQuestCompleted(EnumName(QuestNameLibrary::MainQuest_Kustov))),
      isRocketCompleted(mainQuests.GetQuestCompleted(EnumName(QuestNameLibrary::MainQuest_Rocket))) {
    ReadLevel();
    EventManager::Player::OnLevelIncreased.Add(this, &Context::ReadLevel);
    EventManager::MainQuest::OnQuestCompleted.Add(this, &Context::OnMainQuestCompleted);
}

const Context* Context::ForSending() {
    return *fireEvents && *context ? &**context : nullptr;
}

int Context::CalculateMaxReachedArea() const {
    // At level 12 with one strand open this gives min(12, 7) = 7, and with both done 12; level 4
    // gives 4 either way.
    return isDivoziCompleted && isRocketCompleted ? playerLevel : std::min(playerLevel, kLastCoralSeaLevel);
}

MarketUpgradeDetails Context::DetailsOf(BlackMarketUpgradeType type) const {
    return market->GetUpgradeDetails(type);
}

void Context::ReadLevel() {
    // The repository counts from 0, so a stored 0 is reported as level 1.
    playerLevel = experience->GetLevel()->level + 1;
}

void Context::OnMainQuestCompleted(const std::string& quest) {
    // `|=` keeps a finished strand finished when some other quest completes later.
    isDivoziCompleted |= quest == EnumName(QuestNameLibrary::MainQuest_Kustov);
    isRocketCompleted |= quest == EnumName(QuestNameLibrary::MainQuest_Rocket);
}

void Initialize(RDataUpgrade& upgrades, RDataBlackMarket& market, RDataMainQuest& mainQuests,
                RDataExperience& experience) {
    context->emplace(upgrades, market, mainQuests, experience);
}

void Send(const std::string& event, const EventParams& params) {
    if (const Context* sending = Context::ForSending())
        PublisherServices::Analytics().SendEvent(event, sending->PlayerLevel(), params);
}

}  // namespace zarv::RAnalytics
