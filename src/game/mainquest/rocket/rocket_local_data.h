#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/asset.h"
#include "game/vocabulary/currency_amount.h"

namespace zarv {

class BaseInteraction;
class RocketCamera;
class RocketGraphic;
class RocketHUD;

struct RocketConfigs {
    /// The currencies that count as modules, with the amount of each that makes the rocket whole.
    std::vector<CurrencyAmount> neededCurrencies;
    std::string title;
    std::string description;
    std::string completedDescription;

    void Describe(Fields& fields);
};

/// What the parts of the rocket's site share.
struct RocketLocalData {
    /// The site's own event, which the completed button raises.
    Event<>& OnCompleted;

    Asset<RocketConfigs> configs{};
    /// The modules owned at the last count, which may be more than are needed.
    int currentAmount = 0;
    int totalAmount = 0;
    /// The main quest is recorded as completed.
    bool didCompletedSaved = false;

    Ref<RocketHUD> hud{};
    Ref<RocketCamera> camera{};
    Ref<RocketGraphic> graphic{};
    Ref<BaseInteraction> interaction{};

    void Describe(Fields& fields);

    bool DidCompleted() const { return currentAmount >= totalAmount; }
};

}  // namespace zarv
