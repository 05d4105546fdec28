#pragma once

#include "engine/core/event.h"

namespace zarv::inline GAME::inline DAL {

/// Raised by the save controller around every save, but not around the storage service's periodic one.
struct DataEventBus {
    /// The last chance to write state into a repository.
    static inline Event<> OnDataSaving;
    static inline Event<> OnDataSaved;
};

}  // namespace zarv::inline GAME::inline DAL
