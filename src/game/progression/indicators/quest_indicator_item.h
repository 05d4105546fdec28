#pragma once

#include "game/app/levels/level_system.h"
#include "game/persistence/repositories/r_data_cthulhu_statue.h"
#include "game/persistence/repositories/r_data_main_quest.h"
#include "game/progression/indicators/indicator_manager.h"
#include "game/vocabulary/quest_name_library.h"

namespace zarv {

struct QuestIndicatorConfigSO {
    Color nullStateColor;
    Color needCollectedStateColor;

    void Describe(Fields& fields) {
        fields("nullStateColor", nullStateColor)("needCollectedStateColor", needCollectedStateColor);
    }
};

/// Marks a place of the story. It looks again whenever the player levels up, ends a quest, sells or changes sea, and
/// on whatever else its kind listens to.
class QuestIndicatorItem : public IndicatorItem {
public:
    /// Starts after the site on its object, which by then knows its quest.
    static constexpr int kOrder = 10;

    void Describe(Fields& fields) override;
    void Construct(QuestIndicatorManager& indicators, ILevelSystem& levels, RDataMainQuest& mainQuests,
                   RDataCthulhuStatue& statue);
    void OnStart() override { RefreshIndicator(); }
    void OnEnable() override;
    void OnDisable() override;

protected:
    /// Finds the site and subscribes to the kind's own events, for good.
    virtual void Init() = 0;
    /// The arrow's colour, or nothing when there is to be no arrow. Asked only while the item is enabled.
    virtual std::optional<Color> ChooseColor() = 0;
    /// Asked only for an arrow that is shown. With none, the graphic keeps its own.
    virtual Sprite ChooseIcon() const { return {}; }

    virtual void RefreshIndicator();
    Task<> RefreshAfter(double seconds);

    template <class... Events>
    void RefreshOn(Events&... events) {
        (events.Add(this, [this] { RefreshIndicator(); }), ...);
    }

    const QuestIndicatorConfigSO& Config() const { return *config; }
    int CurrentArea() const { return levelSystem->CurrentLevelNo(); }
    bool IsCompleted(QuestNameLibrary mainQuest) const;
    /// In the Deep Sea the story waits for the statue to rise.
    bool IsWaitingForStatue() const;
    /// The player is out of the pen, in that sea and at least at that level, counted from 0.
    bool HasPlayerReached(int area, int level) const;

private:
    Asset<QuestIndicatorConfigSO> config;
    Ref<QuestIndicatorManager> manager;
    Ref<ILevelSystem> levelSystem;
    Ref<RDataMainQuest> mainQuestData;
    Ref<RDataCthulhuStatue> statueData;
};

}  // namespace zarv
