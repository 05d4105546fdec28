#pragma once

#include "engine/core/enum.h"

namespace zarv {

/// A member's name is the quest's saved key and the source tag of its rewards.
ZARV_ENUM(QuestNameLibrary, Null, Abyss, TheDeal, AquaClean, BoneFeast, OceanConquest, WantMore, Infestation, GillHunt,
          CatchTheSubMarine, CatchTheOrca, Revenge, TreasureTime, QuickSoup, KingOfTheSeas, Control, Taste,
          StrayAnchors, MeltingField, Seismograph, Seismometer_1, MoldField, Seismometer_2, ResearchFacility,
          Seismometer_3, MainQuest_Kustov, MainQuest_Rocket, FakeForConverter, MainQuest_Seismograph, SuspiciousFishes,
          FriedSovrak, TheZombieKingRises, Ripjaws, MagicFrogs, Untraceable, TreasuresOfChutulu, MainQuest_Chutulu,
          Chutulu1, Chutulu2, Chutulu3, Chutulu4, Chutulu5, Chutulu6, MainQuest_Rizid, FakeForPuzzle,
          ReclaimingCoralSea);

}  // namespace zarv
