#pragma once

#include <vector>

#include "game/framework/r_behaviour.h"
#include "game/persistence/repositories/r_data_experience.h"

namespace zarv {

/// Reports each time the player has earned another step of experience; the step grows with the level.
class RMainProgressionByExperience : public RBehaviour {
public:
    void Construct(RDataExperience& dataExperience);

private:
    void OnGainExperience();
    void SetMultiplier(int value);

    Ref<RDataExperience> experience;
    /// The step of each level, counted from 0.
    std::vector<float> experienceList;
    float lastExperience = 0;
    /// The number of the next report within this level.
    int multiplier = 1;
};

}  // namespace zarv
