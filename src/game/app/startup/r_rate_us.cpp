/*
 * Installs the prompt when the behaviour starts, and keeps a flag in the engine preferences so
 * that the request is not repeated in later runs.
 */
#include "game/app/startup/r_rate_us.h"

#include "engine/core/engine_prefs.h"

namespace zarv {

namespace {

constexpr std::string_view kRequestedKey = "RateUs_Requested";

}  // namespace

void RRateUs::OnStart() {
    *rateUs = std::make_unique<RStoreRateUs>();
    (*rateUs)->Init();
}

void RRateUs::RequestReview() {
    if (EnginePrefs::GetInt(kRequestedKey) != 0) return;
    if (*rateUs) (*rateUs)->RequestReview();
    EnginePrefs::SetInt(kRequestedKey, 1);
}

}  // namespace zarv
