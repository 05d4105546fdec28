#pragma once

namespace zarv::inline GAME::inline DAL {

/// The game's two calls into the publisher's storage service.
class RStorageManager {
public:
    /// Fills `RStorage::Instance()` from the last save and mends any impossible values in it.
    static void LoadStorage();
    /// Whether the storage is now on the device; a failure has been logged.
    static bool SaveStorage();
};

}  // namespace zarv::inline GAME::inline DAL
