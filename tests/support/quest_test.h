#pragma once

#include "game/mainquest/quests/quest_area.h"
#include "game/mainquest/quests/quest_man_basic.h"
#include "support/player_test.h"

namespace zarv {

/// The shipped game past its tutorial. It warps between the givers, and works their panels by touch.
class QuestTest : public PlayerTest {
protected:
    using enum QuestNameLibrary;

    /// In the order of their quests, completed ones included.
    static std::vector<QuestManBasic*> Givers();
    static QuestManBasic& Giver(QuestNameLibrary name);
    static QuestArea& Area(QuestNameLibrary name) { return *Giver(name).GetQuestArea(); }
    static QuestState State(QuestNameLibrary name) { return Giver(name).Details()->state; }
    static double Wallet(CurrencyType type);
    static void Earn(CurrencyType type, double amount);
    static bool CanPress(std::string_view name);

    /// Starts with the quest's condition saved as completed.
    void StartWithOffer(QuestNameLibrary name);
    void WarpTo(Vec3 place);
    /// Arrives anew, and so hands in what it carries.
    void Visit(QuestNameLibrary name);
    void OpenPanel(QuestNameLibrary name);
    /// Opens the panel, closes it and sits through the hint.
    void Take(QuestNameLibrary name);
    /// Brings all that the quest needs and presses the complete button, which leaves the reward's pop-up open.
    void Finish(QuestNameLibrary name);
    /// Presses on through level-ups and hints until none is left.
    void DismissScreens();
};

}  // namespace zarv
