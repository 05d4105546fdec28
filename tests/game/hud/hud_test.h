#pragma once

#include <algorithm>

#include "engine/ui/ui_view.h"
#include "game/app/levels/level_system.h"
#include "game/economy/experience/experience_manager.h"
#include "game/economy/wallet/economy_manager.h"
#include "support/player_test.h"

namespace zarv {

/// The shipped HUD, with the hero where nothing disturbs it.
class HudTest : public PlayerTest {
protected:
    using Texts = std::vector<std::string>;

    HudTest() { StartInLagoon(); }

    /// The component on the HUD's descendant of that name.
    template <class T>
    static T& The(std::string_view name) {
        return Ref(FindObjectTagged("MasterCanvas")->GetTransform().FindDescendant(name))->Require<T>();
    }

    /// What the player can read at and below that part of the HUD.
    static Texts TextsOf(std::string_view name) {
        Texts texts;
        for (const ScreenItem& item : QueryScreen()) {
            if (!item.text.empty() && item.object->GetTransform().IsUnder(The<Transform>(name))) {
                texts.push_back(item.text);
            }
        }
        return texts;
    }

    static double Wallet(CurrencyType type) { return EconomyManager::GetCurrencyAmount(type); }
    static void Earn(CurrencyType type, double amount) { EconomyManager::IncreaseCurrency(type, amount, "Test"); }
    static void Spend(CurrencyType type, double amount) { EconomyManager::DecreaseCurrency(type, amount, "Test"); }
    static void LevelUp() { ExperienceManager::Gain(1e9f, false); }
};

}  // namespace zarv
