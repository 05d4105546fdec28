#pragma once

#include "engine/ui/text.h"
#include "game/framework/r_behaviour.h"

namespace zarv {

/// Lists every stat under its name in code, for a developer's eyes.
class StatInfoText : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("statText", statText); }
    void Construct();

    void ReloadStat();

private:
    Ref<Text> statText;
};

}  // namespace zarv
