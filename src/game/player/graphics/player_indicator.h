#pragma once

#include "game/framework/r_behaviour.h"

namespace zarv {

/// The ring that shows how far the tentacles reach.
class PlayerIndicator : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("indicator", indicator); }

    void Activate();
    void Inactivate();

    void SetLength(float radius);
    void LengthUpdatedForLevel(float percent);
    void LengthUpdatedForUpgrade(float percent);

private:
    void ApplyRates();

    Ref<Transform> indicator;
    float scaleRate = 0;
    float lengthRate = 0;
};

}  // namespace zarv
