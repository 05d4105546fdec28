/*
 * Counts bots and their upgrade levels in storage entries keyed by bot type and area together. The
 * getters and the increases go through one lookup that adds a missing entry, so neither needs a
 * separate step to create it. Migration reads three numbers for each bot and area pair in a fixed
 * list.
 */
#include "game/persistence/repositories/r_data_bots.h"

#include <algorithm>
#include <string>

#include "game/persistence/repositories/keyed_list.h"
#include "game/persistence/repositories/r_data_keys.h"
#include "game/persistence/storage/r_storage.h"

namespace zarv::inline GAME::inline DAL {
namespace {

constexpr const char* KEY_PREFIX = "BOTS_";
constexpr const char* SUFFIX_AREA = "_AREA_";
// Only these pairs are probed for legacy keys; a pair left out here is not migrated.
constexpr BotDataID kLegacyBots[] = {{BotType::Hunter, 1}, {BotType::Hunter, 2}, {BotType::Gatherer, 1}};

// The reference points into the list, which may move its entries when it grows, so use it at once
// and do not keep it across another lookup.
BotDataContainer& Entry(BotType type, int area) {
    return FindOrAdd(RStorage::Instance().BotDataModel->Container, &BotDataContainer::botDataID, BotDataID{type, area});
}

std::string LegacyKey(BotDataID id, const char* value) {
    const std::string key = KeyOf(KEY_PREFIX, id.botType, value);
    // Area 1 has no area in its key. For a hunter, area 2 appends "_AREA_2" to the key that area 1
    // uses.
    return id.map > 1 ? key + SUFFIX_AREA + std::to_string(id.map) : key;
}

}  // namespace

int RDataBots::GetBotCountLevel(BotType type, int area) {
    return Entry(type, area).botCount;
}

void RDataBots::IncreaseBotCountLevel(BotType type, int area) {
    ++Entry(type, area).botCount;
}

int RDataBots::GetHunterCatchSpeedLevel(int area) {
    return Entry(BotType::Hunter, area).catchSpeed;
}

void RDataBots::IncreaseHunterCatchSpeedLevel(int area) {
    ++Entry(BotType::Hunter, area).catchSpeed;
}

int RDataBots::GetBotCapacityLevel(BotType type, int area) {
    return Entry(type, area).capacity;
}

void RDataBots::IncreaseBotCapacityLevel(BotType type, int area) {
    ++Entry(type, area).capacity;
}

void RDataBots::CopyDataToStorage() {
    for (const BotDataID id : kLegacyBots) {
        // The count key decides for the whole entry: without it the two levels are not read, and
        // with it a missing level becomes 0.
        if (repository.Exists(LegacyKey(id, RData::BOT_COUNT))) {
            Entry(id.botType, id.map) = {.botDataID = id,
                                         .botCount = repository.Get(LegacyKey(id, RData::BOT_COUNT), 0),
                                         .catchSpeed = repository.Get(LegacyKey(id, RData::BOT_CATCH_SPEED_LEVEL), 0),
                                         .capacity = repository.Get(LegacyKey(id, RData::BOT_CAPACITY_LEVEL), 0)};
        }
    }
}

bool RDataBots::HasKey() {
    return std::ranges::any_of(kLegacyBots,
                               [this](BotDataID id) { return repository.Exists(LegacyKey(id, RData::BOT_COUNT)); });
}

}  // namespace zarv::inline GAME::inline DAL
