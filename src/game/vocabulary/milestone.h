#pragma once

#include "engine/core/enum.h"
#include "engine/core/fields.h"

namespace zarv {

/// The reward tracks of buildings and live events. Saved by number: add members at the end only.
ZARV_ENUM(MilestoneType, MeltingField, MoldField, ResearchFacility, Event_Pirates, Event_Atlantis, Event_Hero,
          Event_Summer, Event_DirtyHuman, Event_Furiosea, Event_Halloween, Event_Christmas);

struct MilestoneData {
    int currentIndex = -1;  ///< -1 while the track has no entry.

    void Describe(Fields& fields) { fields("currentIndex", currentIndex); }
};

}  // namespace zarv
