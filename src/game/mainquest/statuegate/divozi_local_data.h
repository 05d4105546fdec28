#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/asset.h"
#include "engine/scene/object.h"
#include "game/vocabulary/currency_type.h"

namespace zarv {

class BaseInteraction;
class DivoziGraphic;
class DivoziHUD;

/// The keys of the statue gate, in the order of their sockets and of a flying key's bodies.
inline constexpr std::array kStatueKeys{CurrencyType::mq_key_blue,      CurrencyType::mq_key_green,
                                        CurrencyType::mq_key_orange,    CurrencyType::mq_key_pink,
                                        CurrencyType::mq_key_purple,    CurrencyType::mq_key_red,
                                        CurrencyType::mq_key_turquoise, CurrencyType::mq_key_yellow};

/// What the gate's panel says.
struct DivoziConfigs {
    std::string title;
    std::string description;

    void Describe(Fields& fields) { fields("title", title)("description", description); }
};

struct DivoziStatues {
    CurrencyType type{};
    bool hasStatue = false;
};

/// What the parts of the keeper's site share. None of it is saved: the keys are in the wallet.
struct DivoziLocalData {
    Asset<DivoziConfigs> configs;
    int hasStatuesCount = 0;
    std::vector<DivoziStatues> statues;
    Ref<DivoziHUD> hud;
    Ref<DivoziGraphic> graphic;
    Ref<BaseInteraction> interaction;

    void Describe(Fields& fields);
    void ReadKeysFromWallet();
    bool HasAll() const { return hasStatuesCount >= std::ssize(statues); }
};

}  // namespace zarv
