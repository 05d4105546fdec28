/*
 * Overwrites the renderers and level ornaments of a body part with its own set, unless the remote
 * settings switch the claws on.
 */
#include "game/player/graphics/tentacle_graphics_claws_setter.h"

#include "game/app/remote/remote_manager.h"

namespace zarv {

namespace {

/// The one member of the claws' remote settings that matters here.
struct ClawsSwitch {
    bool isActive = false;

    void Describe(Fields& fields) { fields("isActive", isActive); }
};

}  // namespace

void TentacleGraphicsClawsSetter::Describe(Fields& fields) {
    fields("tentacleGraphics", tentacleGraphics)("tentacleRenderers", tentacleRenderers)("LevelGraphics",
                                                                                         levelGraphics);
}

void TentacleGraphicsClawsSetter::Construct() {
    const std::optional<ClawsSwitch> claws = RemoteManager::GetCrabClawsRemote<ClawsSwitch>();
    // Missing settings count as switched off, so the replacement goes ahead without them.
    if (claws && claws->isActive) return;
    // Both lists are replaced whole and not merged, so an empty one here empties the body part's.
    tentacleGraphics->tentacleRenderers = tentacleRenderers;
    tentacleGraphics->levelGraphics = levelGraphics;
}

}  // namespace zarv
