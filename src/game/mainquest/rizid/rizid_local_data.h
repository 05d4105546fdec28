#pragma once

#include <array>

#include "game/mainquest/statuegate/key_site_data.h"

namespace zarv {

class RizidGraphic;

/// Rizid's seven keys, in the order of the key statues' looks.
inline constexpr std::array kRizidKeys{CurrencyType::mq_gt_key_blue,   CurrencyType::mq_gt_key_green,
                                       CurrencyType::mq_gt_key_orange, CurrencyType::mq_gt_key_pink,
                                       CurrencyType::mq_gt_key_purple, CurrencyType::mq_gt_key_red,
                                       CurrencyType::mq_gt_key_yellow};

/// Rizid's chains in the Deep Sea.
struct RizidSite {
    static constexpr const auto& keys = kRizidKeys;
    using Graphic = RizidGraphic;
};

using RizidConfigs = KeySiteConfigs;
using RizidStatues = KeySiteStatue;
/// What the parts of Rizid's site share.
using RizidLocalData = KeySiteData<RizidSite>;

}  // namespace zarv
