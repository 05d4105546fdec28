#pragma once

#include "game/mainquest/site_roles.h"
#include "game/progression/indicators/quest_indicator_item.h"

// The kinds of place that an arrow can lead to. Those that mark a site sit on the object of its controller. Leave them
// off whatever the `QuestIndicatorController` points at, or it has two arrows.
namespace zarv {

class QuestManBase;

/// A giver whose quest can be taken or handed in.
class QuestManIndicatorItem : public QuestIndicatorItem {
    void Init() override;
    std::optional<Color> ChooseColor() override;
    bool IsQuestOpen() const;

    Ref<QuestManBase> questMan;
    bool isNemoCinematic = false;
};

/// The tutorial's prey, until the first is eaten.
class SpawnerIndicatorItem : public QuestIndicatorItem {
    void Init() override;
    std::optional<Color> ChooseColor() override;

    bool hasEatTutorialFish = false;
};

/// A site for which the player holds every key.
class KeySiteIndicatorItem : public QuestIndicatorItem {
    std::optional<Color> ChooseColor() override;
};

/// The statue gate.
class NemoIndicatorItem : public KeySiteIndicatorItem {
    void Init() override;
};

/// The companion's statue.
class RizidIndicatorItem : public KeySiteIndicatorItem {
    void Init() override;
};

/// The gate's guide, while the cinematic waits for the player to follow.
class NemoCinematicIndicatorItem : public QuestIndicatorItem {
    void Init() override;
    std::optional<Color> ChooseColor() override;

    bool canShowNemo = false;
};

/// The gate's guide in the Deep Sea, from the end of its swim until the statue rises.
class NemoCompositeIndicatorItem : public QuestIndicatorItem {
    void Init() override;
    std::optional<Color> ChooseColor() override;

    bool nemoActive = false;
};

/// The seismograph, before its quests begin and once they are all done.
class SeismographIndicatorItem : public QuestIndicatorItem {
    void Init() override;
    std::optional<Color> ChooseColor() override;

    Ref<ISeismographSite> seismograph;
};

/// The rocket, from its last module until the player has been to see it.
class SubmarineCompleteIndicatorItem : public QuestIndicatorItem {
    void Init() override;
    std::optional<Color> ChooseColor() override;

    Ref<IRocketSite> submarine;
};

/// A control panel, or what its running quest wants caught.
class SubmarineIndicatorItem : public QuestIndicatorItem {
public:
    void OnStart() override;

private:
    void Init() override;
    std::optional<Color> ChooseColor() override;
    void RefreshIndicator() override;
    Task<> RefreshOnceObjectExists();
    bool IsPanelOpen() const;
    /// Null while a running quest has no object.
    Transform* Destination() const;

    Ref<IControlPanelSite> panel;
    bool isWaitingForObject = false;
};

}  // namespace zarv
