/*
 * Points one arrow at a quest's place, or at a plain transform with no quest. Both setters store
 * what to follow and then draw it at once, and the late update redraws it on even frames, so a
 * change of the quest's state is picked up without an event. `Release` clears both and switches
 * the object off.
 */
#include "game/progression/indicators/quest_indicator.h"

#include "game/app/events/upgrade_events.h"
#include "game/progression/indicators/quest_indicator_extensions.h"

namespace zarv {

namespace {

constexpr Color kYellow = Color::Hex(0xFFEB04);
constexpr Color kGreen = Color::Hex(0x00FF00);
constexpr Color kRed = Color::Hex(0xFF0000);

/// The number of the sea that the quest belongs to.
int GetQuestIndicatorLevel(QuestNameLibrary name) {
    using enum QuestNameLibrary;
    // Relies on the order of the enum: a name declared before `MeltingField` counts as sea 1, one
    // from there on as sea 2, apart from the two named here.
    return name < MeltingField || name == MainQuest_Kustov || name == MainQuest_Rocket ? 1 : 2;
}

}  // namespace

void QuestIndicator::Describe(Fields& fields) {
    fields("scaleTween", scaleTween)("defaultColor", defaultColor)("multiplier", multiplier);
    fields("body", body)("medal", medal)("arrow", arrow)("distanceText", distanceText);
    fields("minDistance", minDistance)("maxDistance", maxDistance)("openDistance", openDistance);
}

// Has to run before `SetQuest`, because `QuestColor` may read the collection as soon as a quest is
// shown.
void QuestIndicator::Init(Asset<QuestIndicatorCollection> colors) {
    indicatorCollection = std::move(colors);
    arrows::PlaceOnRing(body->GetTransform(), minDistance, maxDistance);
    EventManager::Upgrade::OnStatUpdated.Add(this, [this](StatName stat) {
        if (stat == StatName::CatchingRadius) arrows::PlaceOnRing(body->GetTransform(), minDistance, maxDistance);
    });
}

void QuestIndicator::SetQuest(std::shared_ptr<QuestDetails> details, Ref<Transform> fallback) {
    quest = std::move(details);
    // The object's mark goes before the base's, and the fallback serves only when the quest has
    // neither. `details` must not be null; a place without a quest goes through
    // `SetQuestByTransform`.
    const Ref<QuestTransform> mark = quest->objectTransform ? quest->objectTransform : quest->baseTransform;
    target = mark ? Ref(&mark->GetTransform()) : fallback;
    Show();
}

void QuestIndicator::SetQuestByTransform(Transform& place) {
    quest = nullptr;
    target = place;
    Show();
}

void QuestIndicator::Release() {
    quest = nullptr;
    target = nullptr;
    GetObject().SetActive(false);
}

void QuestIndicator::Show() {
    medal->SetColor(quest && GetQuestIndicatorLevel(quest->name) == 2 ? kRed : kWhite);
    GetObject().SetActive(true);
    // Waiting for the late update could leave the former target's colour and direction on view for
    // a frame.
    SetGraphics();
}

void QuestIndicator::OnLateUpdate() {
    if (Time::FrameCount() % 2 == 0) SetGraphics();
}

void QuestIndicator::SetGraphics() {
    // Without a target `Aim` is not called, and the body is hidden.
    const bool isShown =
        target && arrows::Aim(GetTransform(), target->Position(), *distanceText, openDistance, multiplier);
    body->SetActive(isShown);
    arrow->SetColor(quest ? QuestColor() : defaultColor);
    if (isShown && quest && quest->state == QuestState::NeedCollected && !IsCatchQuest(quest->name)) {
        scaleTween->Play();
    } else {
        scaleTween->Stop();
    }
}

Color QuestIndicator::QuestColor() const {
    // Tested before the state, so a catch quest stays yellow even when it is `NeedCollected`, just
    // as it does not pulse then.
    if (IsCatchQuest(quest->name)) return kYellow;
    if (quest->state == QuestState::NeedCollected) return kGreen;
    const auto& configs = indicatorCollection->configs;
    const auto config = std::ranges::find(configs, quest->indicatorType, &QuestIndicatorConfig::indicatorType);
    // An indicator type that has no entry in the collection falls back to yellow.
    return config != configs.end() ? config->indicatorColor : kYellow;
}

}  // namespace zarv
