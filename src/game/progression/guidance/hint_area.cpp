/*
 * Awaits each hint before starting the next, in list order; a quest giver's area starts them
 * whenever its panel hides.
 */
#include "game/progression/guidance/hint_area.h"

#include "game/mainquest/quests/quest_man_basic.h"

namespace zarv {

Task<> HintArea::Activate(CancellationToken token) {
    for (const Ref<HintAction>& action : hintActions) co_await action->Activate(token);
}

void QuestManHintArea::OnCreate() {
    Require<QuestManBasic>().onPanelHide.Add(this, [this] { Run(Activate()); });
}

}  // namespace zarv
