/*
 * Credits one portrait, saves the quest as completed and only then announces it, because a
 * listener such as RizidSummonButtonHandler reads the saved flag.
 */
#include "game/mainquest/rizid/rizid_hud.h"

#include "game/app/events/base_events.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/vocabulary/quest_name_library.h"

namespace zarv {

void RizidCanvasSpace::OnCompleted() {
    EconomyManager::IncreaseCurrency(CurrencyType::mq_rizid_portrait, 1, "Rizid_Quest");
    _dataMainQuest->SetQuest(EnumName(QuestNameLibrary::MainQuest_Rizid), true);
    EventManager::Base::OnRizidCompleted.Invoke();
}

}  // namespace zarv
