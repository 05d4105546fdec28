/*
 * Loads a converter's hunting grounds, hands out their quests and switches their drops. Lists are
 * matched by index, so the area at place i takes kAreaNeeds[i]. SetQuests() may run again with a
 * new template, since it replaces what each area holds.
 */
#include "game/buildings/converter/converter_spawner.h"

#include <algorithm>

#include "game/app/streaming/addressable_system.h"

namespace zarv {

void ConverterSpawner::Activate() {
    for (const Ref<SpawnerActivity>& spawner : spawners) {
        spawner->didBlockActivate = false;
        AddressableSystem::Instance()->ForceLoadAndActivate(spawner->AddrLoader(), nullptr, nullptr);
    }
}

void ConverterSpawner::SetQuests(const QuestDetails& fakeQuest) {
    // The shortest list sets the limit: 5 spawners, 4 areas and 3 needs give 3, and the fourth
    // area is left alone.
    const std::size_t served = std::min({spawners.size(), questAreas.size(), std::size(kAreaNeeds)});
    for (std::size_t index = 0; index < served; ++index) {
        // A separate object for each area, as the amounts differ.
        auto quest = std::make_shared<QuestDetails>();
        quest->name = fakeQuest.name;
        quest->conditionQuestName = fakeQuest.conditionQuestName;
        quest->need = std::make_shared<QuestNeed>();
        quest->need->type = fakeQuest.need->type;
        quest->need->amount = kAreaNeeds[index];
        quest->reward = {fakeQuest.reward.type, fakeQuest.reward.amount};
        questAreas[index]->Inactivate();
        questAreas[index]->Activate(std::move(quest));
    }
}

void ConverterSpawner::EnableDrops() {
    for (const Ref<SpawnerActivity>& spawner : spawners) {
        // A spawner that returns no system is passed over.
        if (SpawnerSystem* system = spawner->GetSpawnerStatic()) system->spawnerDropContainer.EnableDrops();
    }
}

void ConverterSpawner::DisableDrops() {
    for (const Ref<SpawnerActivity>& spawner : spawners) {
        if (SpawnerSystem* system = spawner->GetSpawnerStatic()) system->spawnerDropContainer.DisableDrops();
    }
}

void ConverterSpawner::HintTarget() {
    if (!questAreas.empty() && questAreas.front()) questAreas.front()->HintCamera();
}

}  // namespace zarv
