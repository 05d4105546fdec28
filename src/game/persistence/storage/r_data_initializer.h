#pragma once

#include "engine/injection/resolver.h"
#include "game/persistence/prefs/repository.h"

namespace zarv::inline GAME::inline DAL {

/// Constructing it brings the saved game into memory. Until the tutorial is finished that is a fresh game at every
/// start, filled from whatever an older version left in the key-value repository.
class RDataInitializer {
public:
    RDataInitializer(IRepository& repository, Resolver& resolver);

private:
    static void Init(Resolver& resolver, bool migrate);
};

}  // namespace zarv::inline GAME::inline DAL
