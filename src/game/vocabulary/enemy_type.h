#pragma once

#include "engine/core/enum.h"

namespace zarv {

/// A member's name is also the source tag of that enemy's drops. Saved by number: add members at the end only.
ZARV_ENUM(EnemyType, Bass, Bass2, Carp, Carp2, Clownfish, Clownfish2, Mudskipper, Mudskipper2, Piranha, Sardine,
          Sardine2, Tuna, Tuna2, Tuna3, Orca, Whale, Civilian, Turtle, Turtle2, Turtle3, TurtleSpecial, TurtleSpecial2,
          TurtleSpecial3, Clownfish_Big, Crab, Squid, SeaHorse, JellyFish, SwordFish, Muren, FlyFish, Lobster, Piranha2,
          Piranha3, Angel1, Angel2, Dolphin, Hammerhead, Koi, Lion, Puffer, Salmon, Saw, SeaTurtle, Shark, SmallPurple,
          Sturgeon, SwordFish2, Vatoz1, Vatoz2, DiverFly, MiniSubmarine, Muren2, Dolphin2, Shark2, CivilianSwimming,
          Orka2, Orka2_2, Orka2_3, MiniSubmarine2, MiniSubmarine3, MiniSubmarine4, MiniSubmarine5, MiniSubmarine6,
          MiniSubmarine7, MiniSubmarine8, MiniSubmarine9, MiniSubmarine10, MiniSubmarine11, MiniSubmarine12, SpinWheel,
          MiniSubmarineSonar1, MiniSubmarineSonar2, MiniSubmarineSonar3, MiniSubmarineSonar4, MiniSubmarineSonar5,
          MiniSubmarineSonar6, MiniSubmarineSonar7, MiniSubmarineSonar8, Orka2_Sonar1, Orka2_Sonar2,
          MiniSubmarineSeats1, MiniSubmarineSeats2, MiniSubmarineSeats3, MiniSubmarineSeats4, MiniSubmarineSeats5,
          MiniSubmarineSeats6, MiniSubmarineSeats7, MiniSubmarineSeats8, Orka2_Seats1, Orka2_Seats2, Anchor, Boss,
          Unit5, NeonJellyFish, LionFishLava, SturgeonLava, SquidLava, UFOMini, UFOMain, DiverFlyLava, LanternFish,
          Unit1, TurbotLava, GoldFishLava, PiranhaLava, Unit2, UFOMini_V2, UFOMain_V2, MiniBoss_A9, Unit3, Unit4,
          UFOMedium, EFOMedium_V2, LobsterLava, DemonLava, SeaTurtleLava, SawFishLava, JellyFishElectroLava, AlienLava,
          Bomb, KoiLava, UFOMini_V3_01, UFOMini_V3_02, UFOMain_V3, Unit6, Unit7, BarrelMelting, BarrelMold,
          BarrelResearch, EventAtlantisEnemy, EventDirtyHumanEnemy, EventFurioseaEnemy, EventHeroEnemy,
          EventPirateEnemy, EventSummerEnemy, DumboTentarch, DolphinLava, GiantisopodLava, WhaleLava, VatosLava, Unit8,
          SlimeLava, WingFishLava, EyeFishLava, SeaDragonYellowLava, SeaDragonGreenLava, PolypotLava, Brumaloth_1,
          Brumaloth_2, Brumaloth_3, SuicideBombFish, BomberFish, WizardFrog, ZombieMiniBoss, GhostRiderFish,
          SwordDashFish, SwimmingChin, GhostFishRun, GhostFishAttack, EventHalloweenWitch, EventChristmasSanta,
          CrabBoss, CrabBossChild);

}  // namespace zarv
