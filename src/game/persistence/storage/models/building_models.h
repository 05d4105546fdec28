/*
 * Holds the saved state of converters, farms, farm factories and the energy cargo. Each struct is
 * plain data whose Describe hands its members, under fixed names, to the Fields object it is
 * given. The list members are created together with their model, so a fresh model can be filled at
 * once.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/fields.h"
#include "game/vocabulary/converter.h"
#include "game/vocabulary/farm.h"
#include "game/vocabulary/farm_factory.h"
#include "game/vocabulary/shared_list.h"

namespace zarv::inline GAME::inline DAL {

struct ConverterUpgradeDetails {
    ConverterType converterType{};
    // Copying a record copies only this pointer, so both copies then share one ConverterData.
    std::shared_ptr<ConverterData> converterData = std::make_shared<ConverterData>();

    // The quoted names are independent of the members: converterType can be renamed freely, but a
    // changed "type" would no longer match existing saves.
    void Describe(Fields& fields) { fields("type", converterType)("data", converterData); }
};

struct ConverterDataModel {
    SharedList<ConverterUpgradeDetails> Upgrades = NewList<ConverterUpgradeDetails>();

    void Describe(Fields& fields) { fields("Upgrades", Upgrades); }
};

struct FarmDetailContainer {
    FarmType type{};
    int lvl = 0;
    float collected = 0;
    float maxCap = 0;
    int maxUpg = 0;
    int incomeLvl = 0;
    int capLvl = 0;
    std::int64_t exitTime = 0;  ///< File time, 0 when not set.

    void Describe(Fields& fields) {
        fields("type", type)("lvl", lvl)("collected", collected)("maxCap", maxCap)("maxUpg", maxUpg);
        fields("incomeLvl", incomeLvl)("capLvl", capLvl)("exitTime", exitTime);
    }
};

struct FarmDataModel {
    SharedList<FarmDetailContainer> Farms = NewList<FarmDetailContainer>();

    void Describe(Fields& fields) { fields("Farms", Farms); }
};

struct FarmFactoryDataModel {
    // The elements are pointers, unlike those of Farms, so an entry can be null and a copied entry
    // still refers to the same factory data.
    SharedList<std::shared_ptr<FarmFactoryRData>> Factories = NewList<std::shared_ptr<FarmFactoryRData>>();

    void Describe(Fields& fields) { fields("Factories", Factories); }
};

struct EnergyCargoCapacityDataModel {
    bool DidSaved = false;
    int ContainerCurrentEnergyAmount = 0;
    int CellCurrentAmount = 0;
    double GeneratorTimeRemaining = 0;
    // Time as optional text, not a file time number as in FarmDetailContainer: "not set" is the
    // empty optional here, not 0.
    std::optional<std::string> OfflineTime{};
    int AdsWatchedToday = 0;
    std::optional<std::string> AdsStartedTime{};

    void Describe(Fields& fields) {
        fields("DidSaved", DidSaved)("ContainerCurrentEnergyAmount", ContainerCurrentEnergyAmount);
        fields("CellCurrentAmount", CellCurrentAmount)("GeneratorTimeRemaining", GeneratorTimeRemaining);
        fields("OfflineTime", OfflineTime)("AdsWatchedToday", AdsWatchedToday)("AdsStartedTime", AdsStartedTime);
    }
};

}  // namespace zarv::inline GAME::inline DAL
