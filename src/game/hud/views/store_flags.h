#pragma once

#include "engine/core/static.h"

namespace zarv {

/// What the HUD needs to know of the store. Only the shop writes it.
struct StoreFlags {
    static inline Static<bool> isInitialized;
    static inline Static<bool> isSubscribed;
};

}  // namespace zarv
