/*
 * Runs leaves of a scripted sequence: one saves that the statue has risen, another shows a
 * tutorial pop-up. The first gets its saved data through InjectedNode, which calls Use once that
 * is present.
 */
#include "game/mainquest/statuegate/deep_sea_nodes.h"

#include "game/app/bridges/hud_views.h"

namespace zarv {

CompositeResult DivoziSetChutuluStatueAsRised::Use(RDataCthulhuStatue& statue) {
    statue.SetChutuluStatueAsRised();
    // Raised after the save, so a listener that reads the flag finds it set.
    OnCthulhuStatueRised.Invoke();
    return CompositeResult::Succeed;
}

void DivoziShowTutorialPanel::Describe(Fields& fields) {
    DivoziGateCompositeObject::Describe(fields);
    fields("icon", speech.icon)("speechBubble", speech.speechBubble)("text", speech.text);
}

Task<CompositeResult> DivoziShowTutorialPanel::OnRunning(CancellationToken token) {
    // The sequence may start before Construct has supplied the manager.
    if (!manager) co_await Until([this] { return static_cast<bool>(manager); }, std::move(token));
    // A HUD without this pop-up still yields success, so the sequence goes on.
    if (auto* popUp = manager->TryGetInfo<GlobalImageTextInfoForTemperatureTutorial>()) {
        JoystickBus::Invoke_ResetFinger();
        co_await popUp->Activate(speech);
    }
    co_return CompositeResult::Succeed;
}

}  // namespace zarv
