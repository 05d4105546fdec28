#pragma once

#include <memory>

#include "engine/core/event.h"
#include "game/vocabulary/quest_details.h"

// What the arrows and hints need to know of the story's sites. Each is implemented by the site's controller.
namespace zarv {

/// The place where one strand of the story ends.
class IMainQuestSite {
public:
    virtual QuestNameLibrary MainQuestName() const = 0;
    /// Every key, module or side quest is in, whether or not the player has been back to see it.
    virtual bool IsGoalReached() const = 0;
    virtual Transform& SiteTransform() const = 0;

protected:
    virtual ~IMainQuestSite() = default;
};

class IRocketSite : public IMainQuestSite {
public:
    Event<> OnCompleted;

    virtual bool IsCompletionSaved() const = 0;
};

class ISeismographSite : public IMainQuestSite {
public:
    Event<> OnSeismographCompleted;

    /// The sea that it stands in.
    virtual int AreaLevel() const = 0;
    virtual int CurrentQuestIndex() const = 0;
    virtual QuestState PreQuestState() const = 0;
};

/// One of the rocket's control panels.
class IControlPanelSite {
public:
    /// A claim, the closing of its canvas, a change of quest, or its completion.
    Event<> OnProgressChanged;

    /// The sea that it stands in.
    virtual int MapLevel() const = 0;
    /// The player's level, counted from 0.
    virtual int RequiredLevel() const = 0;
    virtual bool DidCompleted() const = 0;
    /// It is this panel's turn in the rocket's repair.
    virtual bool IsPanelActive() const = 0;
    virtual int CurrentQuestIndex() const = 0;
    /// Never null; named `Null` while no quest runs.
    virtual std::shared_ptr<QuestDetails> CurrentQuest() const = 0;
    /// What the running quest wants caught; null while there is none.
    virtual Transform* CurrentObjectTransform() const = 0;
    virtual Transform& SiteTransform() const = 0;

protected:
    virtual ~IControlPanelSite() = default;
};

}  // namespace zarv
