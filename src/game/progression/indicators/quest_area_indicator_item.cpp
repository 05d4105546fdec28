#include "game/progression/indicators/quest_area_indicator_item.h"

#include "game/app/events/quest_events.h"
#include "game/economy/wallet/currency_manager.h"
#include "game/mainquest/quests/quest_area.h"
#include "game/progression/indicators/quest_indicator_extensions.h"

namespace zarv {

namespace {

/// A quest is announced before its state is written.
constexpr double kSettleSeconds = 0.1;

}  // namespace

void QuestAreaIndicatorItem::Init() {
    area = Require<QuestArea>();
    EventManager::Quest::OnQuestAdded.Add(this, [this] { Run(RefreshAfter(kSettleSeconds)); });
    RefreshOn(EventManager::Quest::OnQuestNeedCollected);
}

std::optional<Color> QuestAreaIndicatorItem::ChooseColor() {
    const QuestDetails* quest = area->GetQuestDetails().get();
    // The prey of a catch quest has an arrow of its own.
    if (!quest || quest->state != QuestState::Ongoing || IsCatchQuest(quest->name)) return {};
    SetIndicatorState(IndicatorState::Ongoing);
    return Config().nullStateColor;
}

Sprite QuestAreaIndicatorItem::ChooseIcon() const {
    return CurrencyManager::GetIconByType(area->GetQuestDetails()->need->type);
}

}  // namespace zarv
