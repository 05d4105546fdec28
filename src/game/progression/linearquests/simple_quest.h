#pragma once

#include "game/progression/linearquests/quest_item.h"

namespace zarv::Tolmar::Engine::LinearQuests::Samples {

/// A quest placed by hand that completes by itself after a while.
class SimpleQuest : public QuestItem {
public:
    void Describe(Fields& fields) override;
    /// Built by hand only, never from the chain's settings.
    void Setup(const LQuestSettings& settings) override;

private:
    void OnQuestStarted(float startProgress) override;
    void OnQuestCompleted() override {}
    Task<> DelayComplete();

    int waitForSeconds = 0;
};

}  // namespace zarv::Tolmar::Engine::LinearQuests::Samples
