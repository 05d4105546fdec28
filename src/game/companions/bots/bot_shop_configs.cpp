/*
 * Looks up bot shop rows in two steps, first the sea and then the kind of update. Either step may
 * give null, so callers test each result before using it.
 */
#include "game/companions/bots/bot_shop_configs.h"

#include <algorithm>

namespace zarv {

void BotShopItemConfig::Describe(Fields& fields) {
    RConverterAsset::Describe(fields);
    fields("parent", parent)("updateType", updateType)("icon", icon)("title", title)("description", description);
}

const BotShopItemConfig* BotShopConfigs::GetConfig(BotShopUpdateType type) const {
    const auto found = std::ranges::find_if(items, [type](const auto& item) { return item->updateType == type; });
    return found == items.end() ? nullptr : found->Get();
}

const BotShopConfigs* BotShopContainer::GetConfig(int area) const {
    const auto found = std::ranges::find_if(
        botShopConfigs, [area](const auto& configs) { return static_cast<int>(configs.area) == area; });
    // Points into the container's own vector, so it holds only while that vector is unchanged.
    return found == botShopConfigs.end() ? nullptr : &*found;
}

}  // namespace zarv
