/*
 * Shows Rizid's site from the shared data: which key statues stand on their slots, and his
 * reaction when another arrives. UpdateStatues needs Initialise first, since it reads the data
 * through a plain pointer, whereas the cheer depends only on an event heard while the component is
 * enabled.
 */
#include "game/mainquest/rizid/rizid_graphic.h"

#include "game/app/events/quest_events.h"
#include "game/mainquest/statuegate/key_lookup.h"

namespace zarv {

void RizidStatueGraphic::Describe(Fields& fields) {
    fields("type", type)("statueParticle", statueParticle)("chainGraphic", chainGraphic)("anim", anim);
}

void RizidStatueGraphic::SetHeld(bool isHeld) {
    GetObject().SetActive(isHeld);
    statueParticle->SetActive(false);
    // An empty slot leaves its chain as it is. Only a held key plays the tween and hides the
    // chain, and either of these parts may be unassigned.
    if (!isHeld) return;
    if (anim) anim->PlayTween();
    if (chainGraphic) chainGraphic->SetActive(false);
}

void RizidGraphic::Describe(Fields& fields) {
    BaseGraphic::Describe(fields);
    fields("closeObjectsListWhenCompleted", closeObjectsListWhenCompleted);
    fields("statueGraphics", statueGraphics)("animator", animator);
}

void RizidGraphic::OnEnable() {
    EventManager::Quest::OnRizidReceivedStatue.Add(this, &RizidGraphic::Cheer);
}

void RizidGraphic::OnDisable() {
    EventManager::Quest::OnRizidReceivedStatue.RemoveAll(this);
}

void RizidGraphic::Cheer() {
    if (animator) animator->SetTrigger("QuestSuccess");
}

void RizidGraphic::UpdateStatues() {
    for (const RizidStatues& statue : _localData->statues) {
        DisplayOfKey(statueGraphics, statue.type).SetHeld(statue.hasStatue);
    }
}

void RizidGraphic::CloseAll() {
    for (const Ref<Object>& object : closeObjectsListWhenCompleted) object->SetActive(false);
}

}  // namespace zarv
