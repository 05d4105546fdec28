#pragma once

#include "game/persistence/repositories/base_r_data.h"

namespace zarv::inline GAME::inline DAL {

/// A developer's way to try the repository's lists; the game does not use it.
class RDataTest : public BaseRData {
public:
    using BaseRData::BaseRData;

    void SaveStringList();
    void InsertToStringList();
    void SaveEnumList();
    void InsertToEnumList();
};

}  // namespace zarv::inline GAME::inline DAL
