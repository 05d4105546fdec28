#pragma once

#include <string>

#include "game/persistence/repositories/r_data_remote.h"
#include "game/vocabulary/remotes.h"

namespace zarv {

/// The read path of one remote key. `T` is bool, int, float or `std::string`.
class RRemote {
public:
    static void Initialize(RDataRemote& dataRemote);

    /// Online, the publisher's answer, which is also stored; offline, the answer last stored.
    template <class T>
    static T GetRemote(Remotes key, T fallback);

    /// The publisher's answer alone.
    template <class T>
    static T Get(Remotes key, T fallback);
};

}  // namespace zarv
