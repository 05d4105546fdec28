#pragma once

#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "game/vocabulary/lava_info_type.h"

namespace zarv {

/// A notice that a heat level shows once its gauge passes `amount` (0 to 1), or, with `isLevelUpShow`, on reaching it.
struct TemperatureFactorInfo {
    double amount = 0;
    std::string infoText;
    LavaInfoType lavaInfoType = LavaInfoType::Info;
    bool isLevelUpShow = false;
    bool isShowed = false;

    void Describe(Fields& fields) {
        fields("amount", amount)("infoText", infoText)("lavaInfoType", lavaInfoType);
        fields("isLevelUpShow", isLevelUpShow)("isShowed", isShowed);
    }
};

/// One heat level.
struct TemperatureFactor {
    /// Seconds to fill the level, before the Cooling stat adds to them.
    float levelTimer = 5;
    /// The creature's strength at the start of the level.
    double statFactor = 1;
    std::vector<TemperatureFactorInfo> infoData;

    void Describe(Fields& fields) { fields("levelTimer", levelTimer)("statFactor", statFactor)("infoData", infoData); }
};

struct TemperatureFactorSo {
    std::vector<TemperatureFactor> temperatureFactors;
    /// A level above the water's cap drains in this share of its `levelTimer`.
    float coldFactorAmount = 0.75f;

    void Describe(Fields& fields) {
        fields("temperatureFactors", temperatureFactors)("coldFactorAmount", coldFactorAmount);
    }
};

/// How fast the gauge fills in water whose hottest level is this row's index.
struct TemperatureFactorData {
    float factor = 5;
    int tempLevel = 1;

    void Describe(Fields& fields) { fields("factor", factor)("tempLevel", tempLevel); }
};

struct TemperatureFactorDataSo {
    std::vector<TemperatureFactorData> factorIntervalData;
    float maxTemperature = 300;
    float minTemperature = 30;

    void Describe(Fields& fields) {
        fields("factorIntervalData", factorIntervalData)("maxTemperature", maxTemperature);
        fields("minTemperature", minTemperature);
    }
};

}  // namespace zarv
