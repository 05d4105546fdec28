/*
 * Waits for one quest to be removed, then runs a speech, a camera hint and an explaining pop-up as
 * a single coroutine. The order is held by awaiting each pop-up, while the camera hint runs
 * alongside the last one and is ended by hand.
 */
#include "game/hud/views/chutulu_tutorial_controller.h"

#include "game/app/events/quest_events.h"
#include "game/app/popups/global_image_text_info.h"
#include "game/app/popups/global_text_info.h"
#include "game/app/widgets/message_turns.h"

namespace zarv {

void ChutuluTutorialController::Describe(Fields& fields) {
    fields("chutuluIcon", _chutuluIcon)("speechBubble", speechBubble)("chutuluFirstStoneText", _chutuluFirstStoneText);
    fields("showingHoleText", _showingHoleText)("hintCameraToggleAction", _hintCameraToggleAction);
    fields("holeTextDelay", holeTextDelay);
}

void ChutuluTutorialController::OnEnable() {
    EventManager::Quest::OnQuestRemoved.Add(this, &ChutuluTutorialController::OnQuestRemoved);
}

void ChutuluTutorialController::OnDisable() {
    EventManager::Quest::OnQuestRemoved.RemoveAll(this);
}

void ChutuluTutorialController::OnQuestRemoved(const std::shared_ptr<QuestDetails>& quest) {
    // The event comes for other quests too, so both a null quest and a different name are passed
    // over.
    if (quest && quest->name == kTrigger) Run(Activate());
}

Task<> ChutuluTutorialController::Activate() {
    // The hand-in's reward comes up with it, and a level-up may follow: he speaks once those screens are done with,
    // and not over them.
    co_await Delay(kScreensSettleSeconds, Clock::Unscaled);
    co_await While([] { return MessageTurns::IsHeld(); });
    if (auto* speech = _manager->TryGetInfo<GlobalImageTextInfoWithWriter>()) {
        co_await speech->Activate({.icon = _chutuluIcon, .speechBubble = speechBubble, .text = _chutuluFirstStoneText});
    }
    // Looked up before the camera moves: without this pop-up nothing would follow to end the hint,
    // so the camera is left alone.
    auto* text = _manager->TryGetInfo<GlobalTextInfo>();
    if (!text) co_return;
    // Started without being awaited, so the delay below counts from the start of the camera's
    // move.
    Run(_hintCameraToggleAction->Activate());
    co_await Delay(holeTextDelay, Clock::Scaled);
    co_await text->Activate({_showingHoleText});
    // Reached only when the pop-up's task has ended, which keeps the hole in view for as long as
    // the text is up.
    _hintCameraToggleAction->DeactivateManuel();
}

}  // namespace zarv
