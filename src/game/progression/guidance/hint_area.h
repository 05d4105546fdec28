#pragma once

#include "game/progression/guidance/hint_action.h"

namespace zarv {

/// Hints that run one after the other.
class HintArea : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("hintActions", hintActions); }

    Task<> Activate(CancellationToken token = {});

private:
    std::vector<Ref<HintAction>> hintActions;
};

/// Stands in for the quest area of the giver on its object, which has none to show.
class QuestManHintArea : public HintArea {
public:
    void OnCreate() override;
};

}  // namespace zarv
