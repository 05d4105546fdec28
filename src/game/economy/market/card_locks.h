#pragma once

#include "engine/ui/text.h"
#include "game/framework/r_behaviour.h"
#include "game/vocabulary/upgrade_type.h"

namespace zarv {

/// Covers an upgrade card until the black market has reached a level.
class MarketLevelCondition : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("upgradeLevel", upgradeLevel)("lockGo", lockGo)("text", text); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void Check();

    /// As shown to the player, from 1.
    int upgradeLevel = 0;
    Ref<Object> lockGo;
    Ref<Text> text;
};

/// Covers an upgrade card until one of the creature's upgrades has reached a level.
class UpgradeLevelCondition : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Check();

    UpgradeType upgradeType{};
    int upgradeLevel = 0;
    Ref<Object> lockGo;
    Ref<Text> text;
    std::string lockText;
};

}  // namespace zarv
