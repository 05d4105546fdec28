#pragma once

#include "engine/core/enum.h"

namespace zarv {

/// Every sound and piece of music.
ZARV_ENUM(SFXType, eat, music, sell_fishbone, level_up, ambience, button_click, quest_give, skeleton_fish_burning,
          sword_fish_dash_whoosh, suicide_fish_alarm_before_explosion, bomber_fish_shooting_bomb,
          bomber_fish_bomb_hit_ground, bomber_fish_alarm_before_explosion, bomber_fish_bomb_explosion,
          wizard_frog_shooting_projectile, wizard_frog_shooting_projectile_hit, chutulu_statue_rising_quake,
          suicide_fish_explosion, divozi_punch, divozi_punch_door_collapse, divozi_charge_up, divozi_count_keys,
          divozi_gain_power, boat_engine_running, boat_engine_running_bubble, divozi_mainquest_key_collected,
          rizid_quest_key_collected, rizid_summoned_smoke, rizid_summoned, rizid_chained_idle, rizid_biting,
          gorvanth_slam, gorvanth_slam_cry, gorvanth_slam_rocks, gorvanth_punch, gorvanth_jump, gorvanth_ground_burning,
          gorvanth_minion_explosion, gorvanth_minion_rising, bossfight, cinematic_underwater_spawn, cinematic_tutorial,
          cinematic_toon_explosion, cinematic_small_explosion, cinematic_water_drop, cinematic_submarine_charge,
          out_of_energy, claws_bite, claws_wind, puzzle_glass_break, puzzle_key_open, puzzle_chest_open, water_movement,
          water_splash, teleport_on_going, teleport_in_coming, teleport_in_progress, jigsaw_piece, glass_spawn,
          gold_coins);

}  // namespace zarv
