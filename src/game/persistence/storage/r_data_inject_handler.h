#pragma once

#include <span>
#include <string_view>

#include "engine/injection/container_builder.h"
#include "game/persistence/repositories/base_r_data.h"

namespace zarv::inline GAME::inline DAL {

/// The one list of the game's repositories.
class RDataInjectHandler {
public:
    struct Entry {
        std::string_view name;
        void (*registerIn)(ContainerBuilder&);
        BaseRData& (*resolve)(Resolver&);
    };

    /// Registers each repository as itself, scoped. They all need an `IRepository` to be registered.
    static void RegisterAllRData(ContainerBuilder& builder);
    /// In the order of migration.
    static std::span<const Entry> Entries();
};

}  // namespace zarv::inline GAME::inline DAL
