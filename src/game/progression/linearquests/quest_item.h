#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "game/framework/r_behaviour.h"
#include "game/progression/guidance/hint_quest_item.h"
#include "game/progression/linearquests/lquest_settings.h"

namespace zarv {

class CollectionUpdater;

}  // namespace zarv

/// The engine of the linear quest chain: the manager, the quests it runs and what pays them. The game's own kinds of
/// quest and the chain's settings stand in the game's namespace and build on these.
namespace zarv::Tolmar::Engine::LinearQuests {

/// One goal of the linear quest chain: a target and how far the player has come. Reaching the target completes it.
class QuestItem : public RBehaviour {
public:
    /// Every start of any quest, after the quest's own event.
    static inline Event<QuestItem&> OnLQuestStarted;

    Event<QuestItem&> OnQuestStart;
    Event<QuestItem&> OnQuestUpdate;
    /// Once per start.
    Event<QuestItem&> OnQuestComplete;

    void Describe(Fields& fields) override;
    void Construct(CollectionUpdater& collectionUpdater);
    /// Takes the quest's look and target from its entry of the chain.
    virtual void Setup(const LQuestSettings& settings) { questSettings = settings; }

    void StartQuest(float startProgress);
    /// Stores the target and the progress, clamped into it, and completes the quest once the target is reached. A
    /// negative target is a mistake of the chain's settings.
    void UpdateQuest(float target, float progress);
    void CompleteQuest();
    virtual bool CheckAlreadyCompleted() { return false; }

    const LQuestSettings& Settings() const { return questSettings; }
    float Initial() const { return initial; }
    float Progress() const { return progress; }
    bool Completed() const { return completed; }
    const std::string& Title() const { return title; }
    const Sprite& Icon() const { return icon; }
    void SetIcon(Sprite sprite) { icon = std::move(sprite); }
    const std::string& Description() const { return description; }
    void SetDescription(std::string text) { description = std::move(text); }

protected:
    /// A goal that was met before the quest started still shows for a moment before it completes.
    void DelayedUpdate(float target, float progress);
    /// The flying icons of the quest's first reward; paying it is the reward components' business.
    virtual void CollectReward();
    virtual void OnQuestStarted(float startProgress) = 0;
    /// The quest drops its subscriptions here.
    virtual void OnQuestCompleted() = 0;

    LQuestSettings questSettings;

private:
    Task<> UpdateLater(float target, float progress);

    Ref<CollectionUpdater> collectionUpdater;
    float initial = 0;
    float progress = 0;
    bool completed = false;
    Sprite icon;
    std::string title;
    std::string description;
};

/// A quest whose goal the hint cameras can show.
class HintableQuestItem : public QuestItem {
public:
    Event<> OnHintStarted;

    void HintStarted();
    /// What the hint cameras need to know of the goal.
    virtual HintQuestItem Hint() const = 0;
};

}  // namespace zarv::Tolmar::Engine::LinearQuests

namespace zarv {

/// The game's short name for the chain's engine.
namespace LinearQuests = Tolmar::Engine::LinearQuests;

}  // namespace zarv
