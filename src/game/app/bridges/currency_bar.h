#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/transform.h"
#include "game/vocabulary/currency_type.h"

namespace zarv {

/// The HUD's currency bar, as flying icons see it.
class ICurrencyBar {
public:
    virtual Sprite GetSprite(CurrencyType type) const = 0;
    /// Null for a currency that the bar does not show.
    virtual Transform* GetIconTransform(CurrencyType type) const = 0;

protected:
    virtual ~ICurrencyBar() = default;
};

}  // namespace zarv
