#pragma once

#include "game/economy/wallet/economy_manager.h"
#include "support/player_test.h"

namespace zarv {

/// The shipped game past its tutorial, with a test's own buildings in a lagoon of the first level.
class BuildingsTest : public PlayerTest {
protected:
    /// Takes the JSON of the lagoon's children. The hero starts away from its middle.
    void StartWith(const std::string& buildings);

    template <class T>
    T& The(std::string_view name) const {
        return Ref(FindObjectNamed("TestLagoon")->GetTransform().FindDescendant(name))->Require<T>();
    }
    /// Puts the hero down at a place in the world, and lets triggers and camera notice.
    void GoTo(Vec3 position);
    void Leave() { GoTo(kLagoon + Vec3(0, 0, -30)); }
    /// Gains one level after another, and leaves the last level-up's show to come.
    void ReachLevel(int shownLevel);

    static double Wallet(CurrencyType type = CurrencyType::c_fishbone) {
        return EconomyManager::GetCurrencyAmount(type);
    }
    static void SetWallet(double amount, CurrencyType type = CurrencyType::c_fishbone) {
        EconomyManager::SetCurrencyAmount(type, amount);
    }

    TemporaryFolder overlay;
};

}  // namespace zarv
