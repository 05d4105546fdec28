#pragma once

#include <array>

#include "game/mainquest/statuegate/key_site_data.h"

namespace zarv {

class DivoziGraphic;

/// The keys of the statue gate, in the order of their sockets and of a flying key's bodies.
inline constexpr std::array kStatueKeys{CurrencyType::mq_key_blue,      CurrencyType::mq_key_green,
                                        CurrencyType::mq_key_orange,    CurrencyType::mq_key_pink,
                                        CurrencyType::mq_key_purple,    CurrencyType::mq_key_red,
                                        CurrencyType::mq_key_turquoise, CurrencyType::mq_key_yellow};

/// The keeper's site in the Coral Sea.
struct DivoziSite {
    static constexpr const auto& keys = kStatueKeys;
    using Graphic = DivoziGraphic;
};

/// What the gate's panel says.
using DivoziConfigs = KeySiteConfigs;
using DivoziStatues = KeySiteStatue;
/// What the parts of the keeper's site share.
using DivoziLocalData = KeySiteData<DivoziSite>;

}  // namespace zarv
