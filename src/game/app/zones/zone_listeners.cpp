/*
 * Turns each zone announcement into a show or a hide by testing the zone against the listener's
 * mask; subclasses then switch music, objects or a view. The same zone can be announced again, so
 * OnShow and OnHide must bear repeated calls.
 */
#include "game/app/zones/zone_listeners.h"

#include "engine/ui/ui_view.h"
#include "game/app/bridges/feedback.h"
#include "game/app/bridges/progress_flags.h"
#include "game/app/remote/remote_manager.h"

namespace zarv {

namespace {

/// As shown to the player.
constexpr int kLevelAfterLinearQuests = 4;

}  // namespace

void BaseZoneChangeListener::OnZoneChange(ZoneTypes zone) {
    if (HasFlags(visibleZoneTypes, zone)) {
        OnShow(zone);
    } else {
        OnHide(zone);
    }
}

void SoundZoneChangeListener::OnShow(ZoneTypes zone) {
    Feedback::PlaySecondaryMusic(zone);
}

void SoundZoneChangeListener::OnHide(ZoneTypes) {
    Feedback::PlayMainMusic();
}

void ObjectZoneChangeListener::Describe(Fields& fields) {
    BaseZoneChangeListener::Describe(fields);
    fields("targets", targets);
}

void ObjectZoneChangeListener::SetTargetsActive(bool active) const {
    for (const Ref<Object>& target : targets) target->SetActive(active);
}

void UIViewZoneChangeListener::OnShow(ZoneTypes) {
    Require<UiView>().Show();
}

void UIViewZoneChangeListener::OnHide(ZoneTypes) {
    Require<UiView>().Hide();
}

void LQuestZoneChangeListener::OnShow(ZoneTypes zone) {
    // These conditions hold back showing only; hiding is inherited and happens regardless.
    if (!RemoteManager::GetLinearQuestEnabled() || *TutorialFlag::isTutorial || *LinearQuestFlag::didTakeReward) return;
    if (!*LinearQuestFlag::isOpened) return;
    // The stored level is one below the number shown: a stored 2 counts as 3 and passes, a stored
    // 3 counts as 4 and does not.
    if (experience->GetLevel()->level + 1 < kLevelAfterLinearQuests) UIViewZoneChangeListener::OnShow(zone);
}

}  // namespace zarv
