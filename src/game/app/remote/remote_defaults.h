/*
 * Gathers the fallback values for remote keys in one record that content can override. A member
 * holds while the server leaves its key unset, and for numbers and JSON texts also when the
 * server's value is refused. Numbers and flags are returned as they are, JsonText members go
 * through the JSON parser, and plain strings hold comma-separated lists.
 */
#pragma once

#include <string>

#include "engine/core/fields.h"

namespace zarv {

/// The text of a JSON value. Content spells the value out in place, or gives the address of a file under
/// content/config/ that holds it.
struct JsonText {
    // RemoteManager hands this to the JSON parser as it stands, so an address has to be replaced
    // by the file's content before it lands here. Blank means that there is no default.
    std::string text;

    void ReadJson(const Json& json);
    void WriteJson(Json& json) const;
};

/// What a remote key reads as while the server says nothing about it. The members are spelt as content spells them.
struct RemoteDefaults {
    // A default is returned without a range check, so a number set here or in content must itself
    // be one the game can be played with.
    float default_movement_factor = 10;
    JsonText default_cam_play;
    float default_crab_currency_amount = 5;
    float default_enemy_escape_speed = 3;
    float default_cam_max_fov = 93;
    float default_cam_max_distance = 27;
    float default_cam_min_fov = 65;
    float default_cam_min_distance = 15;
    float default_rewarded_offer_timer = 20;
    // Comma-separated numbers: "1,2.5" gives two multipliers, and an empty string gives an empty
    // list.
    std::string default_fishbone_rewarded_offer_multiplier;
    bool default_subscription_active = true;
    std::string default_rewarded_offer_multipliers_v124;
    int default_first_rw_open_fish_eat_count = 50;
    float default_first_rw_open_time_seconds = 180;
    JsonText default_offerdeals_loop;
    // In seconds, so 28800 is eight hours.
    float default_daily_rewarded_timer = 28800;
    bool default_converter_rw_object_active = false;
    float default_main_progression_by_time = 600;
    std::string default_main_progression_by_exp = "10,100,1000,10000,100000,100000,1000000";
    float default_live_event_progression_by_time = 600;
    // Also the default of base_subscription_open_level.
    int default_subscription_open_level = 2;
    int default_shop_open_level = 2;
    bool default_home_line_indicator = false;
    JsonText default_daily_weekly_tasks;
    float default_start_with_pearl_amount = 0;
    bool default_level2_divozi_cinematic_sequence_activation = false;
    // Serves two keys, offerdeals_direct_amounts and offerdeals_direct_amounts_v1_12_0.
    JsonText default_offerdeals_direct_amounts;
    JsonText default_offerdeals_selectable_amounts;
    JsonText default_energy_cargocapacity;
    bool default_lquest_rewarded_enabled = false;
    bool default_notification_enabled = false;
    int default_linear_quest_info_open_level = 2;
    bool default_linear_quest_enabled = false;
    JsonText default_linear_quest_data;
    JsonText default_linear_quest_completed_reward;
    JsonText default_crabclaws;
    JsonText default_bottle_puzzle;
    JsonText default_breakable_puzzle;
    JsonText default_energy_puzzle;
    JsonText default_physical_puzzle;
    JsonText default_shell_puzzle;
    JsonText default_travel_puzzle;
    JsonText default_farm_pearl;
    JsonText default_farm_bottle;
    JsonText default_farm_energy;
    JsonText default_farm_shell;
    JsonText default_rw_offer_watch_tv;
    JsonText default_daily_reward;
    JsonText iapFreeCurrencies;
    JsonText iapSubscription;
    JsonText default_rewarded_offer_d;
    JsonText default_pearl_offer;
    std::string default_white_bottle_offer;
    std::string default_red_bottle_offer;
    std::string default_turquoise_bottle_offer;
    std::string default_purple_bottle_offer;
    std::string default_purple_essence_offer;
    std::string default_red_essence_offer;
    std::string default_green_essence_offer;
    std::string default_bomb_offer;
    bool default_environment_enabled = false;
    JsonText default_quest_settings_data_v1_12_0;
    JsonText tutorialv2;
    JsonText default_offerdeals_plusone_amounts;
    JsonText iapPanelKeys;

    void Describe(Fields& fields);
};

}  // namespace zarv
