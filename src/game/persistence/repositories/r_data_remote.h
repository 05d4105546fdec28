#pragma once

#include "game/persistence/repositories/base_r_data.h"
#include "game/persistence/repositories/r_data_keys.h"
#include "game/vocabulary/remotes.h"

namespace zarv::inline GAME::inline DAL {

/// The last remote-configuration values received, so that they survive offline.
class RDataRemote : public BaseRData {
public:
    using BaseRData::BaseRData;

    template <class Value>
    Value Get(Remotes remote, Value defaultVal) {
        return repository.Get(KeyOf("", remote), std::move(defaultVal));
    }

    template <class Value>
    void Set(Remotes remote, Value value) {
        repository.Set(KeyOf("", remote), std::move(value));
    }
};

}  // namespace zarv::inline GAME::inline DAL
