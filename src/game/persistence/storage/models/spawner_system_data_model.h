#pragma once

#include <optional>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/fields.h"
#include "game/persistence/storage/models/iso_date_time.h"

namespace zarv::inline GAME::inline DAL {

/// One spawner's record. It lives in the key-value repository, so it outlasts a reset of the storage.
struct SpawnerSystemDataModel {
    std::optional<std::string> Id{};  ///< Absent until the spawner first saves.
    IsoDateTime DateTime{};
    int ActiveCount = 0;
    bool Activated = false;
    bool Unlocked = false;

    void Describe(Fields& fields) {
        fields("Id", Id)("DateTime", DateTime)("ActiveCount", ActiveCount)("Activated", Activated);
        fields("Unlocked", Unlocked);
    }
};

}  // namespace zarv::inline GAME::inline DAL
