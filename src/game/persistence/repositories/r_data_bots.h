#pragma once

#include "game/persistence/repositories/migrating_r_data.h"
#include "game/vocabulary/bot.h"

namespace zarv::inline GAME::inline DAL {

/// How many bots were bought in each area, and their levels. Reading adds a zero entry.
class RDataBots : public MigratingRData {
public:
    using MigratingRData::MigratingRData;

    int GetBotCountLevel(BotType type, int area);
    void IncreaseBotCountLevel(BotType type, int area);
    int GetHunterCatchSpeedLevel(int area);
    void IncreaseHunterCatchSpeedLevel(int area);
    int GetBotCapacityLevel(BotType type, int area);
    void IncreaseBotCapacityLevel(BotType type, int area);

    void CopyDataToStorage() override;

protected:
    bool HasKey() override;
};

}  // namespace zarv::inline GAME::inline DAL
