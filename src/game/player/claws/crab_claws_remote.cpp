#include "game/player/claws/crab_claws_remote.h"

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "game/app/remote/remote_manager.h"

namespace zarv {

/// An unreadable remote text falls back on the configured default; when that fails too, the claws stay off.
CrabClawsRemote CrabClawsRemote::Read() {
    try {
        return RemoteManager::GetCrabClawsRemote<CrabClawsRemote>().value_or(CrabClawsRemote{});
    } catch (const JsonError& error) {
        Log::Warning("The crab claws stay off, since neither their remote record nor its default is readable: {}",
                     error.what());
        return {};
    }
}

}  // namespace zarv
