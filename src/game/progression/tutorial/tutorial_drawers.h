#pragma once

#include "game/progression/guidance/two_point_line_drawer.h"
#include "game/progression/tutorial/tutorial_stage.h"
#include "game/vocabulary/quest_details.h"

namespace zarv {

/// One stage of the second tutorial version: it leads the player to its own object with the shared guide line, once.
/// A trigger volume on that object ends the stage on arrival.
class TutorialDrawer : public TutorialStage {
public:
    void Describe(Fields& fields) override { fields("targetPoint", targetPoint); }
    void Construct(ITwoPointLineDrawer& lineDrawer);
    /// Not only on entering: the player may be there already when the line appears.
    void OnTriggerStay(Collider& other) override;

protected:
    using Quest = std::shared_ptr<QuestDetails>;

    TutorialDrawer() = default;

    virtual bool CanInitialize() const;
    /// Subscribes to what begins the stage and what ends it.
    virtual void Listen() = 0;

    void Draw() { Run(DrawAfterPause()); }
    void ClearDraw();

    static bool IsAccepted(const Quest& quest, QuestNameLibrary name);

private:
    Task<> DrawAfterPause();
    void SetPositionToTargetPoint();

    Ref<Transform> targetPoint;
    Ref<ITwoPointLineDrawer> drawer;
    bool didClear = false;
    bool didDrawCalled = false;
};

class GoFirstFishAreaDrawer : public TutorialDrawer {
    void Listen() override;
};

class GoBaseDrawer : public TutorialDrawer {
    void Listen() override;
};

/// From the first sale to the first quest giver.
class GoQuestAbyssDrawer : public TutorialDrawer {
    void Listen() override;
};

/// A stage that belongs to one quest.
class QuestDrawer : public TutorialDrawer {
public:
    void Describe(Fields& fields) override;

protected:
    bool CanInitialize() const override;

    QuestNameLibrary questName{};
};

/// To the giver of a quest, once the one before it is over.
class GoQuestAcceptDrawer : public QuestDrawer {
public:
    void Describe(Fields& fields) override;

private:
    bool CanInitialize() const override;
    void Listen() override;

    QuestNameLibrary waitQuestCompleted{};
};

/// To the hunting ground of a quest that has just been taken.
class GoQuestAreaDrawer : public QuestDrawer {
    void Listen() override;
};

/// Back to the giver of a quest that can be handed in.
class GoQuestCompleteDrawer : public QuestDrawer {
    void Listen() override;
};

}  // namespace zarv
