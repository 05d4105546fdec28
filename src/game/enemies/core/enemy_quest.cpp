/*
 * Keeps the quests attached to an enemy and derives from them its marker, whether it can be caught
 * and what it drops. Each change to the list ends in `Activate` or `Inactivate`, which also redraw
 * the currency display.
 */
#include "game/enemies/core/enemy_quest.h"

#include "game/enemies/core/enemy_ui.h"

namespace zarv {

void EnemyQuest::AddQuest(std::shared_ptr<QuestDetails> quest) {
    if (quest->name == QuestNameLibrary::Null) return;
    // Compares pointers, so the same quest added twice still drops one item.
    if (std::ranges::count(quests, quest) == 0) quests.push_back(std::move(quest));
    Activate();
}

void EnemyQuest::RemoveQuest(const std::shared_ptr<QuestDetails>& quest) {
    std::erase(quests, quest);
    quests.empty() ? Inactivate() : Activate();
}

void EnemyQuest::ClearQuests() {
    quests.clear();
    Inactivate();
}

void EnemyQuest::Activate() {
    // Needs at least one quest. Only the first decides; later ones count once those before them
    // are removed.
    const QuestNameLibrary first = quests.front()->name;
    questHint->SetActive(first != QuestNameLibrary::FakeForConverter);
    if (first == QuestNameLibrary::StrayAnchors || first == QuestNameLibrary::Infestation) {
        localData->controller->SetCatchable(true);
    }
    localData->ui->UpdateCurrencyUI();
}

void EnemyQuest::Inactivate() {
    questHint->SetActive(false);
    localData->ui->UpdateCurrencyUI();
}

std::vector<CurrencyAmount> EnemyQuest::GetQuestDrops() const {
    if (!quests.empty() && quests.front()->name == QuestNameLibrary::FakeForConverter) {
        if (localData->isDropsDisabled) return {};
        const QuestDetails& supply = *quests.front();
        // A need of 3 with a reward amount of 4 pays 12.
        return {{supply.need->type, supply.need->amount * supply.reward.amount}};
    }
    std::vector<CurrencyAmount> items;
    for (const auto& quest : quests) items.push_back({quest->need->type, 1});
    return items;
}

}  // namespace zarv
