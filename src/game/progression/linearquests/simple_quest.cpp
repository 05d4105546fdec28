/*
 * Completes a quest by waiting. Starting it reports the start progress against waitForSeconds as
 * the goal and launches the delay, which then reports the goal as fully reached. No progress is
 * reported in between, and the wait runs on the scaled clock.
 */
#include "game/progression/linearquests/simple_quest.h"

#include "engine/core/errors.h"

namespace zarv::Tolmar::Engine::LinearQuests::Samples {

void SimpleQuest::Describe(Fields& fields) {
    QuestItem::Describe(fields);
    fields("waitForSeconds", waitForSeconds);
}

void SimpleQuest::Setup(const LQuestSettings& /*settings*/) {
    throw InvalidOperationError("A timed quest is placed by hand, not built from the chain's settings");
}

void SimpleQuest::OnQuestStarted(float startProgress) {
    UpdateQuest(static_cast<float>(waitForSeconds), startProgress);
    Run(DelayComplete());
}

Task<> SimpleQuest::DelayComplete() {
    co_await Delay(waitForSeconds, Clock::Scaled);
    UpdateQuest(static_cast<float>(waitForSeconds), static_cast<float>(waitForSeconds));
}

}  // namespace zarv::Tolmar::Engine::LinearQuests::Samples
