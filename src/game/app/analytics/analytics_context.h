#pragma once

#include <string>

#include "game/app/analytics/r_analytics.h"
#include "game/persistence/repositories/r_data_black_market.h"
#include "game/persistence/repositories/r_data_experience.h"
#include "game/persistence/repositories/r_data_main_quest.h"
#include "game/persistence/repositories/r_data_upgrade.h"
#include "platform/publisher/event_params.h"

namespace zarv::RAnalytics {

/// What every group but `Session` adds to its events, kept current from the event hub.
class Context : public Tracked {
public:
    Context(RDataUpgrade& upgrades, RDataBlackMarket& market, RDataMainQuest& mainQuests, RDataExperience& experience);

    /// Null before `Initialize` and while `fireEvents` is off.
    static const Context* ForSending();

    /// Counted from 1.
    int PlayerLevel() const { return playerLevel; }
    /// The level, held at the gate to the Deep Sea until both strands of the first story are done.
    int CalculateMaxReachedArea() const;
    int LevelOf(UpgradeType type) const { return upgrades->GetUpgradeLevel(type); }
    MarketUpgradeDetails DetailsOf(BlackMarketUpgradeType type) const;

private:
    void ReadLevel();
    void OnMainQuestCompleted(const std::string& quest);

    Ref<RDataUpgrade> upgrades;
    Ref<RDataBlackMarket> market;
    Ref<RDataExperience> experience;
    int playerLevel = 1;
    bool isDivoziCompleted;
    bool isRocketCompleted;
};

/// Call it once the saved game is loaded.
void Initialize(RDataUpgrade& upgrades, RDataBlackMarket& market, RDataMainQuest& mainQuests,
                RDataExperience& experience);

/// Sends an event with the player's level, or drops it while there is no context for sending.
void Send(const std::string& event, const EventParams& params = {});

}  // namespace zarv::RAnalytics
