/*
 * Shows which keys have been won and lets the keeper cheer when one is received. UpdateStatues
 * copies the held flags from the shared data to the displays, so Initialise must come before it.
 */
#include "game/mainquest/statuegate/divozi_graphic.h"

#include "game/app/events/quest_events.h"
#include "game/mainquest/statuegate/key_lookup.h"

namespace zarv {

void DivoziStatueGraphic::SetHeld(bool isHeld) {
    // The object is switched on before its hover tween is started.
    GetObject().SetActive(isHeld);
    if (isHeld) anim->PlayTween();
    statueParticle->SetActive(false);
}

void DivoziGraphic::Describe(Fields& fields) {
    BaseGraphic::Describe(fields);
    fields("closeObjectsListWhenCompleted", closeObjectsListWhenCompleted);
    fields("statueGraphics", statueGraphics)("animator", animator);
}

void DivoziGraphic::OnEnable() {
    EventManager::Quest::OnDivoziReceivedStatue.Add(this, &DivoziGraphic::Cheer);
}

void DivoziGraphic::OnDisable() {
    EventManager::Quest::OnDivoziReceivedStatue.RemoveAll(this);
}

void DivoziGraphic::UpdateStatues() {
    for (const DivoziStatues& statue : _localData->statues) {
        // Displays are found by key type, so their order in content need not match the data.
        DisplayOfKey(statueGraphics, statue.type).SetHeld(statue.hasStatue);
    }
}

void DivoziGraphic::CloseAll() {
    for (const Ref<Object>& object : closeObjectsListWhenCompleted) object->SetActive(false);
}

}  // namespace zarv
