/*
 * Compares the version stored by the last run with the running one, and passes the result on
 * before storing the new version.
 */
#include "game/app/startup/r_version_checker.h"

#include "engine/core/engine_prefs.h"
#include "engine/scene/application.h"
#include "game/persistence/repositories/r_data_subscription.h"

namespace zarv {

namespace {

constexpr std::string_view kVersionKey = "ZARV_VERSION";

}  // namespace

void RVersionChecker::OnCreate() {
    const std::string stored = EnginePrefs::GetString(kVersionKey);
    const std::string running = Application::Version();
    *version = stored.empty() ? running : stored;
    *isVersionUpdated = *version != running;
    RDataSubscription::SetVersionUpdated(*isVersionUpdated);
    // After 1.2, a first run of 1.3 reports an update and stores 1.3, so the next run stops here.
    if (stored == running) return;
    EnginePrefs::SetString(kVersionKey, running);
    EnginePrefs::Save();
}

}  // namespace zarv
