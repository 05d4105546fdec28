/*
 * Keeps one pooled row per quest name, driven by the quest events. Added and updated quests take
 * the same path: find the row by name, spawn it if there is none, and show the details. Removal
 * hands the row back to the pool, and both paths end by rewriting the count and the visibility of
 * the list.
 */
#include "game/hud/views/ui_quest_body.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/scene/object_pool.h"
#include "game/app/bridges/progress_flags.h"
#include "game/app/events/quest_events.h"

namespace zarv {

void UIQuestBody::Describe(Fields& fields) {
    fields("questGraphics", questGraphics)("txtQuestTitle", txtQuestTitle);
    fields("uiQuestPrefab", uiQuestPrefab)("uiQuestParent", uiQuestParent);
}

void UIQuestBody::OnCreate() {
    EventManager::Quest::OnQuestAdded.Add(this, &UIQuestBody::AddQuestUI);
    EventManager::Quest::OnQuestUpdated.Add(this, &UIQuestBody::AddQuestUI);
    EventManager::Quest::OnQuestRemoved.Add(this, &UIQuestBody::RemoveQuestUI);
    Init();
}

void UIQuestBody::Init() {
    // The flag is read here and not watched, so a change of it shows at the next quest event or
    // call of Init.
    for (const Ref<Object>& graphic : questGraphics) graphic->SetActive(HasAnyActiveQuest());
}

void UIQuestBody::AddQuestUI(std::shared_ptr<QuestDetails> quest) {
    UIQuest* row = GetUI(quest->name);
    if (!row) {
        row = &ObjectPool::Spawn(uiQuestPrefab, uiQuestParent.Get())->Require<UIQuest>();
        activeQuestTemps.push_back(row);
    }
    row->Show(*quest);
    UpdateQuestCount();
}

void UIQuestBody::RemoveQuestUI(std::shared_ptr<QuestDetails> quest) {
    if (UIQuest* row = GetUI(quest->name)) {
        // Must come before the row returns to the pool, which may hand it out again for another
        // quest.
        row->Release();
        std::erase(activeQuestTemps, row);
        ObjectPool::Despawn(row->GetObject());
    }
    UpdateQuestCount();
}

UIQuest* UIQuestBody::GetUI(QuestNameLibrary name) const {
    const auto found = std::ranges::find(activeQuestTemps, name, &UIQuest::QuestName);
    return found == activeQuestTemps.end() ? nullptr : found->Get();
}

void UIQuestBody::UpdateQuestCount() {
    txtQuestTitle->SetText(Format("Quests ({0})", activeQuestTemps.size()));
    Init();
}

bool UIQuestBody::HasAnyActiveQuest() const {
    return !activeQuestTemps.empty() && !*LinearQuestFlag::isActive;
}

}  // namespace zarv
