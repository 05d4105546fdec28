#include "game/app/streaming/job_display.h"

#include "engine/core/strings.h"
#include "game/app/streaming/addressable_system.h"

namespace zarv {

void JobDisplay::OnUpdate() {
    if (!jobText || AddressableSystem::IsShuttingDown()) return;
    std::vector<std::string> lines;
    for (const Ref<IAddressableLoader>& loader : AddressableSystem::Instance()->GetAutoLoader().GetActiveJobs()) {
        lines.push_back("Unloader: " + loader->GetSceneObjectName() + ", Status: Active");
    }
    jobText->SetText(Join(lines, "\n"));
}

}  // namespace zarv
