#pragma once

#include "driver/autoplayer/hunter.h"

namespace zarv {

class QuestManBasic;

/// Takes the givers' quests as they come, gathers what they ask for and hands it in.
class Quester : public Errand {
public:
    Quester(Hands& hands, Hunter& hunter) : Errand(hands), hunter(hunter) {}

    Deed UsePanel() override;
    Deed Pursue() override;

private:
    Deed Serve(const QuestManBasic& giver);
    Deed Visit(const QuestManBasic& giver);

    Hunter& hunter;
};

}  // namespace zarv
