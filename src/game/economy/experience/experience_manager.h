#pragma once

#include <utility>

#include "engine/core/static.h"
#include "game/framework/r_behaviour.h"
#include "game/persistence/repositories/r_data_experience.h"

namespace zarv {

/// The player's level, which opens areas, enemies and features, and the experience that raises it.
class ExperienceManager : public RBehaviour {
public:
    void Construct(RDataExperience& repository);

    /// One gain raises at most one level, and what lies beyond the threshold is dropped. At the top level, reaching the
    /// threshold is celebrated again each time. `isPlayer` adds a tick of the haptics.
    static void Gain(float expValue, bool isPlayer);

    /// From 0 to 15.
    static int GetCurrentLevel() { return progress->level; }
    /// As the player sees it, from 1 to 16.
    static int GetShowingLevel() { return GetCurrentLevel() + 1; }
    /// The experience within this level and its threshold, in whole numbers.
    static std::pair<int, int> GetCurrentAndMaxExp();
    /// From 0 to 1.
    static float GetExperiencePercentage();

private:
    static void LevelUp();
    static void Store();

    static inline Static<Ref<RDataExperience>> experienceData;
    static inline Static<LevelData> progress;
    static inline Static<double> maxExperience;
};

}  // namespace zarv
