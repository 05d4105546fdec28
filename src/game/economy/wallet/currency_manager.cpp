/*
 * Answers questions about a currency from two sources: the configured lists, and a fixed list of
 * those shown when collected. Icon and title share one search, FindModel, and fall back to an
 * empty value when it finds nothing. The lookups are static and keep no state of their own.
 * OnCreate adds the one active part, which passes on a publisher event as an economy event.
 */
#include "game/economy/wallet/currency_manager.h"

#include <algorithm>

#include "game/app/events/economy_events.h"
#include "game/economy/configs_container.h"
#include "platform/publisher/publisher_services.h"

namespace zarv {

namespace {

using enum CurrencyType;

// A currency missing from this list answers false in IsShowableOnCollectedUI, so a new one stays
// hidden there until it is added. The prefix of the name cannot replace the list, since it also
// holds mq_ entries and puzzle_currency.
constexpr std::array kShownWhenCollected{q_fish,
                                         q_pirate_head,
                                         q_compass,
                                         q_bottle_plastic,
                                         q_skull,
                                         q_coral,
                                         mq_scout_v104,
                                         mq_map_v104,
                                         q_bone,
                                         q_pirate_head_1,
                                         q_blueprint,
                                         q_pirate_head_2,
                                         q_pirate_flag,
                                         q_pirate_head_3,
                                         q_pirate_head_4,
                                         q_anchor,
                                         q_gem_red_notDeposit,
                                         q_metalscrap_notDeposit,
                                         q_gem_blue_notDeposit,
                                         q_lava,
                                         q_seismopart,
                                         q_battery,
                                         q_monitor,
                                         q_glue,
                                         q_paper,
                                         q_schematics,
                                         q_flamingskull,
                                         q_magicplant,
                                         q_chalice,
                                         q_frogleg,
                                         q_totem,
                                         q_mushroom,
                                         puzzle_currency,
                                         q_coralv2};

const CurrencyModel* FindModel(CurrencyType type) {
    const std::vector<CurrencyModel>& models = ConfigsContainer::CurrencyManagerConfigs().currencies;
    const auto model = std::ranges::find(models, type, &CurrencyModel::type);
    // Null means that no model has this type; with duplicates the first one wins. The pointer
    // leads into the list of models, so use it at once, as the callers do by copying out the
    // sprite or title, and do not store it.
    return model == models.end() ? nullptr : &*model;
}

}  // namespace

Sprite CurrencyManager::GetIconByType(CurrencyType type) {
    const CurrencyModel* model = FindModel(type);
    // The null check matters because a currency may exist in the enum without a configured model.
    return model ? model->sprite : Sprite();
}

std::string CurrencyManager::GetTitleByType(CurrencyType type) {
    const CurrencyModel* model = FindModel(type);
    return model ? model->title : std::string();
}

bool CurrencyManager::IsCanBeNotDropped(CurrencyType type) {
    // Duplicates in the configured list do no harm, and an empty list answers false for every
    // currency.
    return std::ranges::count(ConfigsContainer::CurrencyManagerConfigs().canBeNotDroppedCurrencies, type) > 0;
}

bool CurrencyManager::IsShowableOnCollectedUI(CurrencyType type) {
    return std::ranges::count(kShownWhenCollected, type) > 0;
}

// The event names c_fishbone whatever was claimed, so a listener must read the amount again and
// not take the event as proof that it grew.
void CurrencyManager::OnCreate() {
    // The publisher's gifts change no amount here, but whatever shows one should look again.
    PublisherServices::OnCollectibleClaimed.Add(this,
                                                [] { EventManager::Economy::OnCurrencyIncreased.Invoke(c_fishbone); });
}

}  // namespace zarv
