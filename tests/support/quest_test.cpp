/*
 * Finds the quest givers in the scene, warps the hero to them and works their panels. The steps
 * build on one another: Take and Finish go through OpenPanel, which goes through Visit and so
 * through WarpTo. The waits after warps and presses let the game run before the next step acts on
 * the screen.
 */
#include "support/quest_test.h"

#include <algorithm>

#include "game/economy/wallet/economy_manager.h"
#include "game/mainquest/quests/quest_manager.h"
#include "game/player/controller/player_event_bus.h"

namespace zarv {

namespace {

constexpr Vec3 kOutOfReach{0, 0, -6};
constexpr Vec3 kInReach{0, 0, -2};

}  // namespace

std::vector<QuestManBasic*> QuestTest::Givers() {
    std::vector<QuestManBasic*> givers = FindAllInScenes<QuestManBasic>(Search::IncludeInactive);
    std::ranges::sort(givers, {}, [](const QuestManBasic* giver) { return giver->GetSettings()->questIndex; });
    return givers;
}

QuestManBasic& QuestTest::Giver(QuestNameLibrary name) {
    for (QuestManBasic* giver : Givers()) {
        if (giver->GetSettings()->questName == name) return *giver;
    }
    throw ArgumentError("no giver of " + EnumName(name));
}

double QuestTest::Wallet(CurrencyType type) {
    return EconomyManager::GetCurrencyAmount(type);
}

void QuestTest::Earn(CurrencyType type, double amount) {
    EconomyManager::IncreaseCurrency(type, amount, "Test");
}

bool QuestTest::CanPress(std::string_view name) {
    return std::ranges::any_of(QueryScreen(),
                               [name](const ScreenItem& item) { return item.pressable && item.path.ends_with(name); });
}

void QuestTest::StartWithOffer(QuestNameLibrary name) {
    Start();
    const std::string condition = EnumName(Giver(name).Details()->conditionQuestName);
    // The details are shared, not copied, so the writes below change the manager's own record.
    const std::shared_ptr<QuestDetailData> saved = QuestManager::GetQuestDetails(condition)->questDetailData;
    saved->state = QuestState::Completed;
    saved->isQuestCompleted = true;
}

void QuestTest::WarpTo(Vec3 place) {
    PlayerEventBus::Navigation::OnPlayerPositionChange.Invoke(place);
    Wait(0.5);
}

void QuestTest::Visit(QuestNameLibrary name) {
    // Leaves first, to 6 units away, and then comes within 2, so that a hero already beside the
    // giver still arrives anew.
    WarpTo(Giver(name).GetTransform().Position() + kOutOfReach);
    WarpTo(Giver(name).GetTransform().Position() + kInReach);
}

void QuestTest::OpenPanel(QuestNameLibrary name) {
    Visit(name);
    Press("Offer/Button");
    Wait(0.5);
}

void QuestTest::Take(QuestNameLibrary name) {
    OpenPanel(name);
    Press("Close");
    DismissScreens();
}

void QuestTest::Finish(QuestNameLibrary name) {
    const QuestNeed& need = *Giver(name).Need();
    // Tops the wallet up to exactly the need: with 20 held and 50 needed, it earns 30.
    Earn(need.type, need.amount - Wallet(need.type));
    OpenPanel(name);
    Press("Complete");
    Wait(0.5);
}

void QuestTest::DismissScreens() {
    constexpr double kLongestPause = 8;
    // The frame test comes first, so the screen is queried only on every 15th frame. The loop ends
    // once no button turns up within the pause, which leaves time for a screen that follows
    // another.
    while (game->RunUntil([] { return Time::FrameCount() % 15 == 0 && CanPress("Continue"); }, kLongestPause)) {
        Press("Continue");
    }
}

}  // namespace zarv
