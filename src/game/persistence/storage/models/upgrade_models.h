/*
 * Holds the saved levels of the black market upgrades and of the coolers. Both models wrap one
 * list of small records, created with the model.
 */
#pragma once

#include "engine/core/fields.h"
#include "game/vocabulary/market.h"
#include "game/vocabulary/shared_list.h"

namespace zarv::inline GAME::inline DAL {

struct MarketUpgradeDetailContainer {
    BlackMarketUpgradeType type{};
    int lvl = 0;
    int maxLvl = 0;
    int currLvl = 0;

    void Describe(Fields& fields) { fields("type", type)("lvl", lvl)("maxLvl", maxLvl)("currLvl", currLvl); }
};

struct MarketDataModel {
    SharedList<MarketUpgradeDetailContainer> Details = NewList<MarketUpgradeDetailContainer>();

    void Describe(Fields& fields) { fields("Details", Details); }
};

struct CoolerIndexLevel {
    // Stored with the level, so an entry says which cooler it means without relying on its
    // position in the list.
    int coolerIndex = 0;
    int coolerLevel = 0;

    void Describe(Fields& fields) { fields("indx", coolerIndex)("lvl", coolerLevel); }
};

struct CoolerDataModel {
    SharedList<CoolerIndexLevel> Coolers = NewList<CoolerIndexLevel>();

    void Describe(Fields& fields) { fields("Coolers", Coolers); }
};

}  // namespace zarv::inline GAME::inline DAL
