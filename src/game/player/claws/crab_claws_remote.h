#pragma once

#include "engine/core/fields.h"

namespace zarv {

/// The remote record `crabclaws`. A missing or unreadable record switches the claws off.
struct CrabClawsRemote {
    std::string version;
    std::string description;
    /// The claws exist in this game.
    bool isActive = false;
    /// The ground sprite of their reach shows while the tentacles attack.
    bool isRadiusSpriteActive = false;

    void Describe(Fields& fields) {
        fields("version", version)("description", description)("isActive", isActive)("isRadiusSpriteActive",
                                                                                     isRadiusSpriteActive);
    }

    static CrabClawsRemote Read();
};

}  // namespace zarv
