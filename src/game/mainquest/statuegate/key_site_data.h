#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/asset.h"
#include "engine/scene/object.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/vocabulary/currency_type.h"

// What a statue that is opened by a set of keys shares with its canvases: the keeper's gate in the Coral Sea and
// Rizid's chains in the Deep Sea. A `Site` names its keys, in the order of the key statues' looks, and its graphic:
//     struct Site { static constexpr std::array keys{...}; using Graphic = ...; };
namespace zarv {

class BaseInteraction;
template <class Site>
class KeySiteHUD;

/// What a site's panel says.
struct KeySiteConfigs {
    std::string title;
    std::string description;

    void Describe(Fields& fields) { fields("title", title)("description", description); }
};

struct KeySiteStatue {
    CurrencyType type{};
    bool hasStatue = false;
};

/// None of it is saved: the keys are in the wallet.
template <class Site>
struct KeySiteData {
    Asset<KeySiteConfigs> configs;
    int hasStatuesCount = 0;
    std::vector<KeySiteStatue> statues;
    Ref<KeySiteHUD<Site>> hud;
    Ref<typename Site::Graphic> graphic;
    Ref<BaseInteraction> interaction;

    void Describe(Fields& fields) {
        fields("configs", configs)("hud", hud)("graphic", graphic)("interaction", interaction);
    }
    /// A key is there while any of it is owned; one spent back to nothing is missing again.
    void ReadKeysFromWallet() {
        statues.clear();
        for (const CurrencyType key : Site::keys) statues.push_back({key, EconomyManager::HasCurrency(key)});
        hasStatuesCount = static_cast<int>(std::ranges::count_if(statues, &KeySiteStatue::hasStatue));
    }
    bool HasAll() const { return hasStatuesCount >= std::ssize(statues); }
};

}  // namespace zarv
