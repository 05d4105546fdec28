/*
 * Brings finished story goals to their sites and confirms them there. Pursue checks the three
 * stories in a fixed order and hands the first one that is due to Visit, which swims to the site
 * and presses its button. UsePanel then answers the panel that comes up.
 */
#include "driver/autoplayer/storyteller.h"

#include "driver/autoplayer/hunter.h"
#include "game/mainquest/chutulu/main_quest_chutulu.h"
#include "game/mainquest/firezone/fire_zone_quest_manager.h"
#include "game/mainquest/firezone/main_quest_seismograph.h"
#include "game/mainquest/rizid/rizid_controller.h"

namespace zarv {
namespace {

constexpr float kOutOfReach = 6;
constexpr int kMostStrokes = 20;

}  // namespace

Deed Storyteller::UsePanel() {
    // A giver's panel is a "Panel" too, but no giver has a "Site".
    for (const auto& [complete, close] : {std::pair("Seismograph/Site/Panel/Complete", "Seismograph/Site/Panel/Close"),
                                          {"Chutulu/Site/Panel/Complete", "Chutulu/Site/Panel/Close"},
                                          {"Rizid/Site/Panel/Free", "Rizid/Site/Panel/Close"}}) {
        // The close button tells whether this site's panel is up; completing is tried before
        // closing, so a panel with nothing to complete is still dismissed.
        if (!hands.Button(close)) continue;
        if (const Deed deed = Press(complete)) return deed;
        return Press(close);
    }
    return {};
}

Deed Storyteller::Pursue() {
    const MainQuestSeismograph* seismograph = MainQuestSeismograph::Instance();
    if (seismograph && seismograph->IsGoalReached() && !FireZoneQuestManager::GetSeismographPortalData().didActivate) {
        return Visit(*seismograph, "Seismograph/Site/Offer/Open");
    }
    const MainQuestChutulu* chutulu = MainQuestChutulu::Instance();
    if (chutulu && chutulu->GetLocalData().state == CthulhuState::Idle && chutulu->IsGoalReached() &&
        !chutulu->IsCompletionSaved()) {
        return Visit(*chutulu, "Chutulu/Site/Offer/Open");
    }
    const RizidController* rizid = RizidController::Instance();
    if (rizid && rizid->IsGoalReached() && !rizid->IsCompleted()) return Visit(*rizid, "Rizid/Site/Offer/Button");
    return {};
}

Deed Storyteller::Visit(const InteractableBase& site, std::string_view button) {
    const Vec3 front = -site.GetTransform().Forward();
    // A spot 2 units before the site, on the side its forward vector points away from.
    const Vec3 place = site.GetTransform().Position() + front * 2.f;
    if (!Hunter::CanSwimTo(place)) return {};
    if (const Deed deed = Press(button)) return deed;
    if (hands.SwimToward(place, 1)) {
        // The buttons seen before the swim may be out of date on arrival, so it looks again before
        // it decides that none is shown.
        hands.Look();
        if (hands.Button(button)) return "at the site";
        // No button came up, so it backs off 6 units further out and the next visit is a fresh
        // arrival. The cap on strokes ends the loop even if that spot is never reached.
        for (int stroke = 0; stroke < kMostStrokes; ++stroke) {
            if (hands.SwimToward(place + front * kOutOfReach, 1)) break;
        }
    }
    return "visiting a story site";
}

}  // namespace zarv
