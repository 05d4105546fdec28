/*
 * Passes the publisher's revenue figures on to `LtvManager`, narrowed to float.
 */
#include "game/app/ads/vantor_quillmor_manager.h"

#include <memory>

#include "engine/core/static.h"
#include "game/app/ads/ltv_manager.h"

namespace zarv {

namespace {

Static<bool> loaded;

}  // namespace

void VantorQuillmorManager::LogLtv(double revenue) {
    LtvManager::GetInstance().UpdateRevenue(static_cast<float>(revenue));
}

void VantorQuillmorManager::LogIapLtv(double revenue) {
    LtvManager::GetInstance().UpdateIAPRevenue(static_cast<float>(revenue));
}

void VantorAdsLoad::FirstSceneLoading() {
    // The first call swaps in true, gets false back and registers; later calls get true and leave,
    // so no second adapter counts the same revenue twice.
    if (std::exchange(*loaded, true)) return;
    PublisherCore::AddAdapter(std::make_shared<VantorQuillmorManager>());
}

}  // namespace zarv
