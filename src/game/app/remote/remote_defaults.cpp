/*
 * Holds the default values of the remote keys and loads those that are JSON documents as plain
 * text. JsonText accepts such a document either in place or as the address of a config file, and
 * in both cases ends up with the text alone. Describe ties each member to the key under which it
 * is read or written. A new default needs its line there, since C++ cannot find members by itself.
 */
#include "game/app/remote/remote_defaults.h"

#include <nlohmann/json.hpp>

#include "engine/scene/content.h"

namespace zarv {

// Three kinds of input end as text: null becomes empty, a string is taken as an address, and any
// other value is kept as its own JSON. Nothing here parses the text of an addressed file, so a
// syntax error in it first shows when WriteJson parses it.
void JsonText::ReadJson(const Json& json) {
    if (!json.is_string()) {
        // An object written with spaces, such as { "a": 1 }, is stored in compact form as {"a":1},
        // and the number 5 as the text 5.
        text = json.is_null() ? "" : json.dump();
        return;
    }
    // The string check above has to come first, as get_ref throws for a value of another type. The
    // reference points into json and spares a copy.
    const auto& address = json.get_ref<const std::string&>();
    // The address "sea/shop" reads config/sea/shop.json, so it is given without folder or ending.
    // An empty address means no document, and no file is asked for.
    text = address.empty() ? "" : Content::ReadText(fmt::format("config/{}.json", address));
}

// Writes the document itself, not the address it came from: a value read from a config file comes
// out in place, and reading that back needs the file no more if it holds an object or an array.
void JsonText::WriteJson(Json& json) const {
    // Empty text turns back into null, which ReadJson reads as empty again. The last two arguments
    // make malformed text throw and let comments in the text pass; the comments are lost in the
    // result.
    json = text.empty() ? Json() : Json::parse(text, nullptr, true, true);
}

// The string is all that fields learns of a member's name, so renaming a member alone does not
// change its key, while editing the string does.
void RemoteDefaults::Describe(Fields& fields) {
    fields("default_movement_factor", default_movement_factor);
    fields("default_cam_play", default_cam_play);
    fields("default_crab_currency_amount", default_crab_currency_amount);
    fields("default_enemy_escape_speed", default_enemy_escape_speed);
    // The max and min lines look alike: a key paired with the wrong member still compiles if the
    // types agree, and each value then lands in the other's place.
    fields("default_cam_max_fov", default_cam_max_fov);
    fields("default_cam_max_distance", default_cam_max_distance);
    fields("default_cam_min_fov", default_cam_min_fov);
    fields("default_cam_min_distance", default_cam_min_distance);
    fields("default_rewarded_offer_timer", default_rewarded_offer_timer);
    fields("default_fishbone_rewarded_offer_multiplier", default_fishbone_rewarded_offer_multiplier);
    fields("default_subscription_active", default_subscription_active);
    fields("default_rewarded_offer_multipliers_v124", default_rewarded_offer_multipliers_v124);
    fields("default_first_rw_open_fish_eat_count", default_first_rw_open_fish_eat_count);
    fields("default_first_rw_open_time_seconds", default_first_rw_open_time_seconds);
    fields("default_offerdeals_loop", default_offerdeals_loop);
    fields("default_daily_rewarded_timer", default_daily_rewarded_timer);
    fields("default_converter_rw_object_active", default_converter_rw_object_active);
    fields("default_main_progression_by_time", default_main_progression_by_time);
    fields("default_main_progression_by_exp", default_main_progression_by_exp);
    fields("default_live_event_progression_by_time", default_live_event_progression_by_time);
    fields("default_subscription_open_level", default_subscription_open_level);
    fields("default_shop_open_level", default_shop_open_level);
    fields("default_home_line_indicator", default_home_line_indicator);
    fields("default_daily_weekly_tasks", default_daily_weekly_tasks);
    fields("default_start_with_pearl_amount", default_start_with_pearl_amount);
    fields("default_level2_divozi_cinematic_sequence_activation", default_level2_divozi_cinematic_sequence_activation);
    fields("default_offerdeals_direct_amounts", default_offerdeals_direct_amounts);
    fields("default_offerdeals_selectable_amounts", default_offerdeals_selectable_amounts);
    fields("default_energy_cargocapacity", default_energy_cargocapacity);
    fields("default_lquest_rewarded_enabled", default_lquest_rewarded_enabled);
    fields("default_notification_enabled", default_notification_enabled);
    fields("default_linear_quest_info_open_level", default_linear_quest_info_open_level);
    fields("default_linear_quest_enabled", default_linear_quest_enabled);
    fields("default_linear_quest_data", default_linear_quest_data);
    fields("default_linear_quest_completed_reward", default_linear_quest_completed_reward);
    fields("default_crabclaws", default_crabclaws);
    fields("default_bottle_puzzle", default_bottle_puzzle);
    fields("default_breakable_puzzle", default_breakable_puzzle);
    fields("default_energy_puzzle", default_energy_puzzle);
    fields("default_physical_puzzle", default_physical_puzzle);
    fields("default_shell_puzzle", default_shell_puzzle);
    fields("default_travel_puzzle", default_travel_puzzle);
    fields("default_farm_pearl", default_farm_pearl);
    fields("default_farm_bottle", default_farm_bottle);
    fields("default_farm_energy", default_farm_energy);
    fields("default_farm_shell", default_farm_shell);
    fields("default_rw_offer_watch_tv", default_rw_offer_watch_tv);
    fields("default_daily_reward", default_daily_reward);
    // This key and the next, like tutorialv2 and iapPanelKeys further down, have no default_
    // prefix, so a key cannot be formed by putting that prefix before a name.
    fields("iapFreeCurrencies", iapFreeCurrencies);
    fields("iapSubscription", iapSubscription);
    fields("default_rewarded_offer_d", default_rewarded_offer_d);
    fields("default_pearl_offer", default_pearl_offer);
    fields("default_white_bottle_offer", default_white_bottle_offer);
    fields("default_red_bottle_offer", default_red_bottle_offer);
    fields("default_turquoise_bottle_offer", default_turquoise_bottle_offer);
    fields("default_purple_bottle_offer", default_purple_bottle_offer);
    fields("default_purple_essence_offer", default_purple_essence_offer);
    fields("default_red_essence_offer", default_red_essence_offer);
    fields("default_green_essence_offer", default_green_essence_offer);
    fields("default_bomb_offer", default_bomb_offer);
    fields("default_environment_enabled", default_environment_enabled);
    // The version is part of the key, as in the rewarded offer multipliers above, so changing the
    // suffix makes it a different key.
    fields("default_quest_settings_data_v1_12_0", default_quest_settings_data_v1_12_0);
    fields("tutorialv2", tutorialv2);
    fields("default_offerdeals_plusone_amounts", default_offerdeals_plusone_amounts);
    fields("iapPanelKeys", iapPanelKeys);
}

}  // namespace zarv
