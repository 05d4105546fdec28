#pragma once

#include "engine/ui/text.h"
#include "game/framework/r_behaviour.h"

namespace zarv {

/// The countdown over a timer or unit area. Its pattern sets it at each step; in between it runs by itself.
class SpawnerSystemTimer : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("timerText", timerText); }
    void OnUpdate() override;

    void Init(float seconds);

private:
    void ShowTime() const;

    Ref<Text> timerText;
    float nextUnitRemainingTimer = 0;
};

}  // namespace zarv
