/*
 * Turns the state of each quest giver in the scene into one step of work. Pursue takes the givers
 * in turn and stops at the first for which Serve finds something to do; an empty deed passes the
 * turn on. Serve either visits the giver or sends the shared hunter to the quest's area, and
 * UsePanel finishes the job once a panel is up.
 */
#include "driver/autoplayer/quester.h"

#include "game/economy/experience/experience_manager.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/mainquest/quests/quest_area.h"
#include "game/mainquest/quests/quest_man_basic.h"

namespace zarv {
namespace {

bool IsGathered(const QuestManBasic& giver) {
    // What was handed in before counts, except for a farm quest, where the wallet alone must cover
    // the need: with 20 deposited and 30 held, a need of 50 is met only outside a farm quest.
    const QuestNeed& need = *giver.Details()->need;
    const double handedIn = giver.LocalData().IsFarmQuest() ? 0 : need.depositAmount;
    return handedIn + EconomyManager::GetCurrencyAmount(need.type) >= need.amount;
}

bool IsOnOffer(const QuestManBasic& giver) {
    return giver.HasCondition() && giver.GetSettings()->questRequiredLevel <= ExperienceManager::GetCurrentLevel();
}

}  // namespace

Deed Quester::UsePanel() {
    if (const Deed deed = Press("QuestPanel/Complete")) return deed;
    return Press("QuestPanel/Close");
}

Deed Quester::Pursue() {
    for (const QuestManBasic* giver : FindAllInScenes<QuestManBasic>()) {
        if (const Deed deed = Serve(*giver)) return fmt::format("{} for {}", *deed, giver->Details()->name);
    }
    return {};
}

Deed Quester::Serve(const QuestManBasic& giver) {
    if (!giver.LocalData().settings || giver.Details()->state == QuestState::Completed) return {};
    if (!giver.HasActive()) return IsOnOffer(giver) ? Visit(giver) : Deed();
    if (IsGathered(giver)) return Visit(giver);
    const QuestArea* area = giver.GetQuestArea();
    return area && area->GetSpawner() ? hunter.HuntIn(*area->GetSpawner()) : Deed();
}

Deed Quester::Visit(const QuestManBasic& giver) {
    const Vec3 place = giver.GetTransform().Position();
    if (!Hunter::CanSwimTo(place)) return {};
    if (const Deed deed = Press(giver.GetObject().Name() + "/Offer/Button")) return deed;
    hands.SwimToward(place, 2);
    return "visiting the giver";
}

}  // namespace zarv
