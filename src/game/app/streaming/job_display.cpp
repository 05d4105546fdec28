/*
 * Rewrites one text on every update with a line for each active unload job of the auto loader.
 */
#include "game/app/streaming/job_display.h"

#include "engine/core/strings.h"
#include "game/app/streaming/addressable_system.h"

namespace zarv {

void JobDisplay::OnUpdate() {
    // The shutdown test has to come before `Instance` is asked for.
    if (!jobText || AddressableSystem::IsShuttingDown()) return;
    std::vector<std::string> lines;
    for (const auto& [loader, job] : AddressableSystem::Instance()->GetAutoLoader().GetActiveJobs()) {
        lines.push_back("Unloader: " + loader->GetSceneObjectName() +
                        ", Status: " + (job->IsCancelled() ? "Cancelled" : "Active"));
    }
    jobText->SetText(Join(lines, "\n"));
}

}  // namespace zarv
