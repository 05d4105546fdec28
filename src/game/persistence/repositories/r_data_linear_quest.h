#pragma once

#include "game/persistence/repositories/base_r_data.h"

namespace zarv::inline GAME::inline DAL {

struct LinearQuestData {
    int questIndex = 0;
    float progress = 0;
    bool rewardCollected = false;
};

/// The place in the linear quest chain.
class RDataLinearQuest : public BaseRData {
public:
    using BaseRData::BaseRData;

    LinearQuestData GetLinearQuestData();
    void SetLinearQuestLevel(int level);
    void SetLinearQuestProgress(float progress);
    void SetLinearQuestRewardCollected(bool rewardCollected);
};

}  // namespace zarv::inline GAME::inline DAL
