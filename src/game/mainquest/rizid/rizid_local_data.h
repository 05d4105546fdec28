#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/asset.h"
#include "engine/scene/object.h"
#include "game/vocabulary/currency_type.h"

namespace zarv {

class BaseInteraction;
class RizidGraphic;
class RizidHUD;

/// Rizid's seven keys, in the order of the key statues' looks.
inline constexpr std::array kRizidKeys{CurrencyType::mq_gt_key_blue,   CurrencyType::mq_gt_key_green,
                                       CurrencyType::mq_gt_key_orange, CurrencyType::mq_gt_key_pink,
                                       CurrencyType::mq_gt_key_purple, CurrencyType::mq_gt_key_red,
                                       CurrencyType::mq_gt_key_yellow};

struct RizidConfigs {
    std::string title;
    std::string description;

    void Describe(Fields& fields) { fields("title", title)("description", description); }
};

struct RizidStatues {
    CurrencyType type{};
    bool hasStatue = false;
};

/// What the parts of Rizid's site share. None of it is saved: the keys are in the wallet.
struct RizidLocalData {
    Asset<RizidConfigs> configs;
    int hasStatuesCount = 0;
    std::vector<RizidStatues> statues;
    Ref<RizidHUD> hud;
    Ref<RizidGraphic> graphic;
    Ref<BaseInteraction> interaction;

    void Describe(Fields& fields);
    /// A key is there while any of it is owned; one spent back to nothing is missing again.
    void ReadKeysFromWallet();
    bool HasAll() const { return hasStatuesCount >= std::ssize(statues); }
};

}  // namespace zarv
