#pragma once

#include "engine/core/enum.h"

namespace zarv {

/// The remote-configuration keys. A member's name is the key as the server spells it, misspellings included.
ZARV_ENUM(Remotes, no_thanks_frequency, movement_factor, cam_play, crab_currency_amount, cheat_device_ids,
          enemy_escape_speed, cam_max_fov, cam_max_distance, cam_min_fov, cam_min_distance, rewarded_offer_timer,
          offer_deals, offer_sales, fishbone_rewarded_offer_multiplier_list, subscription_active,
          subscription_active_drd, rewarded_offer_multipliers_v124, first_rw_open_fish_eat_count,
          first_rw_open_time_seconds, offerdeals_loop, runtime_event_data_v151, runtime_event_settings_v151,
          rewarded_active, unlimited_rewarded, daily_rewarded_count, daily_rewarded_timer, runtime_event_open_level,
          converter_rw_object_active, main_progression_by_time, main_progression_by_exp, live_event_progression_by_time,
          cheat_device_ids_drd, subscription_open_level, shop_open_level, home_line_indicator, daily_weekly_tasks,
          start_with_pearl_amount, farm_level_up_data, healthbar_open_level, stat_button_open_level,
          currency_button_open_level, shellblue_bar_open_level, level2_divozi_cinematic_sequence_activation,
          offerdeals_direct_amounts, offerdeals_plusone_amounts, offerdeals_selectable_amounts,
          black_market_cost_multiplier, player_market_cost_multiplier, linear_quest_enabled, linear_quest_data,
          energy_cargocapacity, linear_quest_rewarded_disabled, abyss_alternative_position_enabled,
          required_experience_data, quest_settings_data, player_upgrade_cathing_speed, player_upgrade_hp,
          player_upgrade_stomach_capacity, player_upgrade_swim_speed, player_upgrade_tentacle_count,
          player_upgrade_tentacle_length, base_subscription_open_level, linear_quest_completed_reward,
          offline_notification_enabled, linear_quest_info_open_level, energy_shop_currency_amount,
          energy_shop_percentage_amount, dev_only_manuel_save, dev_only_manuel_save_enabled, crabclaws, bottle_puzzle,
          breakable_puzzle, energy_puzzle, physical_puzzle, shell_puzzle, travel_puzzle, farm_pearl, farm_bottle,
          farm_enegy, farm_shell, crab_claws_attack_coralsea, rw_offer_watch_tv, daily_reward, iapFreeCurrencies,
          rw_pass_weekly_reward, rw_pass_general_reward, iapPanelKeys, iapSubscription, rewarded_offer_d,
          deepbone_rewarded_offer_multipliers, pearl_offer, offerdeals_direct_amounts_v1_11_0, iapPanelKeys_v1_11_0,
          white_bottle_offer_multipliers, red_bottle_offer_multipliers, turquoise_bottle_offer_multipliers,
          purple_bottle_offer_multipliers, purple_essence_offer_multipliers, red_essence_offer_multipliers,
          green_essence_offer_multipliers, bomb_offer_multipliers, environment_enabled, quest_settings_data_v1_12_0,
          tutorialv2, offerdeals_plusone_amounts_v1_12_0, offerdeals_direct_amounts_v1_12_0, iapPanelKeys_v1_12_0,
          cheat_menu);

}  // namespace zarv
