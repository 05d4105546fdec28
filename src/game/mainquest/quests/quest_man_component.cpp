/*
 * Joins the deposited and needed amounts into the text that both progress canvases show.
 */
#include "game/mainquest/quests/quest_man_component.h"

#include "engine/core/format.h"

namespace zarv {

std::string QuestManComponent::ProgressText() const {
    return Format("{0}/{1}", Quest().need->depositAmount, Quest().need->amount);
}

}  // namespace zarv
