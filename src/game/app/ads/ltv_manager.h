#pragma once

#include <memory>

#include "engine/core/static.h"

namespace zarv {

/// What this player has earned the game, in US dollars: from ads and from purchases. Kept in the preferences, each
/// change saved at once.
class LtvManager final {
public:
    static constexpr const char* KeyLtv = "LtvManagerltv_storage_key";
    static constexpr const char* KeyCvHistory = "LtvManagercv_history";
    static constexpr const char* IapKeyLtv = "LtvManageriap_ltv_storage_key";

    /// Made on first use from what is stored.
    static LtvManager& GetInstance();

    float LifeTimeRevenue() const { return lifeTimeRevenue; }
    int ConversionValue() const { return conversionValue; }
    float IapLifetimeRevenue() const { return iapLifetimeRevenue; }
    bool IsBuyer() const { return isBuyer; }

    void UpdateRevenue(float revenue);
    void UpdateConversionValue(int value);
    void UpdateIAPRevenue(float revenue);

private:
    LtvManager();

    static inline Static<std::unique_ptr<LtvManager>> instance;

    float lifeTimeRevenue = 0;
    int conversionValue = -1;
    float iapLifetimeRevenue = 0;
    bool isBuyer = false;
};

}  // namespace zarv
