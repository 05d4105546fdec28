/*
 * Plays two pop-up messages in turn when `OnRizidCompleted` is raised while the component is
 * enabled. Both carry the same portrait and speech bubble and differ in their text.
 */
#include "game/hud/popups/rizid_tutorial_controller.h"

#include "game/app/events/base_events.h"
#include "game/app/popups/global_image_text_info.h"
#include "game/economy/wallet/currency_manager.h"

namespace zarv {

void RizidTutorialController::Describe(Fields& fields) {
    fields("rizidSavedText", _rizidSavedText)("rizidPressText", _rizidPressText)("speechBubble", speechBubble);
}

void RizidTutorialController::OnEnable() {
    EventManager::Base::OnRizidCompleted.Add(this, &RizidTutorialController::OnRizidCompleted);
}

void RizidTutorialController::OnDisable() {
    EventManager::Base::OnRizidCompleted.RemoveAll(this);
}

Task<> RizidTutorialController::Activate() {
    if (!_manager) co_return;
    const Sprite portrait = CurrencyManager::GetIconByType(CurrencyType::mq_rizid_portrait);
    // Awaited, so the second message is not asked for until the first pop-up's task has ended.
    if (auto* saved = _manager->TryGetInfo<GlobalImageTextInfoWithWriter>()) {
        co_await saved->Activate({portrait, speechBubble, _rizidSavedText});
    }
    // Looked up on its own, so it is shown even when the first pop-up was not found.
    if (auto* press = _manager->TryGetInfo<GlobalImageTextInfoForRizidTutorial>()) {
        co_await press->Activate({portrait, speechBubble, _rizidPressText});
    }
}

}  // namespace zarv
