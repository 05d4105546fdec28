/*
 * Describes the saved bots as a list of containers, each pairing an id of bot type and area with a
 * count and two levels. The Describe methods nest, so describing the model reaches the fields of
 * its containers.
 */
#pragma once

#include "engine/core/fields.h"
#include "game/vocabulary/bot.h"
#include "game/vocabulary/shared_list.h"

namespace zarv::inline GAME::inline DAL {

struct BotDataID {
    BotType botType{};
    int map = 0;  ///< The area, 1 or 2.

    // Two ids are equal only if both type and area match.
    bool operator==(const BotDataID&) const = default;

    void Describe(Fields& fields) { fields("type", botType)("map", map); }
};

struct BotDataContainer {
    BotDataID botDataID{};
    int botCount = 0;
    int catchSpeed = 0;  ///< A level.
    int capacity = 0;    ///< A level.

    void Describe(Fields& fields) {
        // The text "catchSpd" differs from its member's name, so renaming the member does not
        // require changing the text.
        fields("id", botDataID)("count", botCount)("catchSpd", catchSpeed)("capacity", capacity);
    }
};

struct BotDataModel {
    SharedList<BotDataContainer> Container = NewList<BotDataContainer>();

    void Describe(Fields& fields) { fields("Container", Container); }
};

}  // namespace zarv::inline GAME::inline DAL
