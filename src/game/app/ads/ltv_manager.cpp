/*
 * Holds the revenue totals in memory and writes each update through to `EnginePrefs`.
 */
#include "game/app/ads/ltv_manager.h"

#include <memory>

#include "engine/core/engine_prefs.h"

namespace zarv {

LtvManager& LtvManager::GetInstance() {
    // The constructor is private, so `std::make_unique` could not reach it.
    if (!*instance) instance->reset(new LtvManager());
    return **instance;
}

// `isBuyer` is not stored but derived from the purchase total, so `iapLifetimeRevenue` must stay
// declared before it in the class.
LtvManager::LtvManager()
    : lifeTimeRevenue(EnginePrefs::GetFloat(KeyLtv, 0)),
      conversionValue(EnginePrefs::GetInt(KeyCvHistory, -1)),
      iapLifetimeRevenue(EnginePrefs::GetFloat(IapKeyLtv, 0)),
      isBuyer(iapLifetimeRevenue > 0) {}

void LtvManager::UpdateRevenue(float revenue) {
    lifeTimeRevenue += revenue;
    EnginePrefs::SetFloat(KeyLtv, lifeTimeRevenue);
    EnginePrefs::Save();
}

void LtvManager::UpdateConversionValue(int value) {
    conversionValue = value;
    EnginePrefs::SetInt(KeyCvHistory, value);
    EnginePrefs::Save();
}

void LtvManager::UpdateIAPRevenue(float revenue) {
    isBuyer = true;
    iapLifetimeRevenue += revenue;
    EnginePrefs::SetFloat(IapKeyLtv, iapLifetimeRevenue);
    EnginePrefs::Save();
}

}  // namespace zarv
