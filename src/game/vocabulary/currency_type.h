#pragma once

#include "engine/core/enum.h"

namespace zarv {

/// Every currency and countable item. The prefix tells the kind: c_ currencies, q_ quest items, mq_ main-quest items
/// and counters, key_ shop keys, e_ live-event items. `All` is a record's default and no currency; `nocurrency` marks
/// its absence in content. Numbers are saved and names are reported, so neither may change.
ZARV_ENUM(CurrencyType, All, c_fishbone, c_pearl, c_shell_blue, c_bottle_purple, c_bottle_turquoise, c_bottle_white,
          c_bottle_red, c_shell_blue_exchange, q_fish, q_pirate_head, q_compass, q_bottle_plastic, q_skull, q_coral,
          mq_farmLevel, mq_experience, mq_submarine_0_v104, mq_submarine_1_v104, mq_scout_v104, mq_map_v104,
          mq_key_blue, mq_key_green, mq_key_orange, mq_key_pink, mq_key_purple, mq_key_red, mq_key_turquoise,
          mq_key_yellow, q_bone, mq_submarine_2_v104, mq_submarine_3_v104, c_shell_green, c_shell_purple,
          q_pirate_head_1, q_blueprint, q_pirate_head_2, q_pirate_flag, q_pirate_head_3, q_pirate_head_4, q_anchor,
          nocurrency, q_gem_red, q_gem_red_notDeposit, c_fusioncell, c_fusioncell_totalConverted, q_metalscrap,
          q_metalscrap_notDeposit, c_electriccell, c_electriccell_totalConverted, q_gem_blue, q_gem_blue_notDeposit,
          c_icecrsytal, c_icecrsytal_totalConverted, c_deep_bone, q_lava, q_seismopart, q_battery, q_monitor, q_glue,
          q_paper, c_esnc_green, c_esnc_red, c_esnc_purple, c_sharktooth, c_bomb, c_gorvanth_eye, key_fishbone,
          key_fishbone_infinite, key_shell_blue, key_shell_blue_infinite, key_bottle, key_bottle_infinite,
          e_atlantis_spear, e_summer_unicorn, e_dirty_barrel, e_furiosea_glasses, e_hero_panties, e_pirates_hook,
          mq_ch_stone_purple, mq_ch_stone_blue, mq_ch_stone_green, mq_ch_stone_yellow, mq_ch_stone_orange,
          mq_ch_stone_red, mq_gt_key_blue, mq_gt_key_green, mq_gt_key_orange, mq_gt_key_pink, mq_gt_key_purple,
          mq_gt_key_red, mq_gt_key_yellow, mq_rizid_portrait, q_schematics, q_flamingskull, q_magicplant, q_chalice,
          q_frogleg, q_totem, q_mushroom, e_halloween_candycorn, e_christmas_present, energy_cargocapacity,
          puzzle_currency, c_energy, key_deepbone, key_deepbone_infinite, key_bomb, key_bomb_infinite, key_esnc,
          key_esnc_infinite, q_coralv2);

}  // namespace zarv
