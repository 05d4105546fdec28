#pragma once

#include "engine/core/enum.h"

namespace zarv {

/// The offers. A member's name is also its key in remote configuration.
ZARV_ENUM(OfferName, FishBone_Rewarded, FishBone_25, FishBone_100, FishBone_250, FishBone_SmallBundle,
          FishBone_MediumBundle, FishBone_LargeBundle, FishBone_OneTimeOffer, ShellBlue_Rewarded, ShellBlue_25,
          ShellBlue_100, ShellBlue_250, ShellBlue_SmallBundle, ShellBlue_MediumBundle, ShellBlue_LargeBundle,
          ShellBlue_OneTimeOffer, BottlePurple_100, BottlePurple_500, BottlePurple_Rewarded, BottlePurple_Free,
          BottleTurquoise_100, BottleTurquoise_500, BottleTurquoise_Rewarded, BottleTurquoise_Free, BottleWhite_100,
          BottleWhite_500, BottleWhite_Rewarded, BottleWhite_Free, BottleRed_100, BottleRed_500, BottleRed_Rewarded,
          BottleRed_Free, ShellGreen_Rewarded, ShellGreen_Free, ShellGreen_100, ShellGreen_500, ShellPurple_Rewarded,
          ShellPurple_Free, ShellPurple_100, ShellPurple_500, EssenceGreen_Rewarded, EssenceGreen_Free,
          EssenceGreen_100, EssenceGreen_500, EssenceRed_Rewarded, EssenceRed_Free, EssenceRed_100, EssenceRed_500,
          EssencePurple_Rewarded, EssencePurple_Free, EssencePurple_100, EssencePurple_500, DeepBone_Rewarded,
          DeepBone_Free, DeepBone_100, DeepBone_500, Bomb_Rewarded, Bomb_Free, Bomb_100, Bomb_500, SharkTooth_Rewarded,
          SharkTooth_Free, SharkTooth_100, SharkTooth_500, Pearl_Rewarded, EssencePurple_800, DeepBone_800,
          BottleRed_800, BottleWhite_800, BottlePurple_800, BottleTuquoise_800, Energy_CargoCapacity_Small,
          Energy_CargoCapacity_Medium, Energy_CargoCapacity_Big, Energy_CargoCapacity_Rewarded, Bomb_800,
          EssenceRed_800, EssenceGreen_800, DeepBone_SmallBundle, DeepBone_MediumBundle, DeepBone_LargeBundle,
          Bomb_SmallBundle, Bomb_MediumBundle, Bomb_LargeBundle, DeepBone_OneTimeOffer2, Bomb_OneTimeOffer2);

}  // namespace zarv
