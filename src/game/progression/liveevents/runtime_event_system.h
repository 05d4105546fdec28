#pragma once

#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/render/sprite.h"
#include "engine/scene/asset.h"
#include "engine/scene/template.h"
#include "game/app/bridges/tracked_readings.h"
#include "game/app/remote/remote_manager.h"
#include "game/framework/r_behaviour.h"
#include "game/framework/serializable_date_time.h"
#include "game/persistence/repositories/r_data_milestone.h"
#include "game/persistence/repositories/r_data_runtime_event.h"
#include "game/progression/milestones/milestone_track.h"
#include "game/vocabulary/currency_type.h"
#include "game/vocabulary/enemy_type.h"
#include "game/vocabulary/runtime_event_type.h"

namespace zarv {

/// One entry of the schedule: the event covers the local days from its start up to, not including, its end.
struct RuntimeEventRemoteData {
    RuntimeEventType eventType = RuntimeEventType::None;
    SerializableDateTime eventStartDate;
    SerializableDateTime eventEndDate;

    void Describe(Fields& fields) {
        fields("eventType", eventType)("eventStartDate", eventStartDate)("eventEndDate", eventEndDate);
    }
};

/// Which event runs when. The remote schedule replaces the authored one.
struct RuntimeEventRemoteDataSO {
    std::vector<RuntimeEventRemoteData> runtimeEventRemoteData;
    /// The generator's: how many events, how many days each lasts (the second number excluded), and the days between.
    int eventCount = 20;
    struct DayCount {
        int x = 7;
        int y = 10;

        void Describe(Fields& fields) { fields("x", x)("y", y); }
    } randomDayCount;
    int offDayCount = 1;
    /// A schedule of its own, taken when the remote one is empty.
    std::string jsonStr;
    /// Kept with the schedule; nothing reads it.
    bool activeRemote = false;

    /// A text that does not read, or that names a day no calendar has, counts as empty.
    void DeserializeData(const std::string& remote);
    std::string SerializeData() const;
    /// Rebuilds every entry's dates from their numbers.
    void AllCheckData();
    /// A schedule from tomorrow on, the event types in turn, of random lengths.
    void CreateRandomEvents();

    void Describe(Fields& fields);
};

/// What one event looks like and puts into the sea. Its currency, enemy, spawn timer and count may come from remote.
struct EventSettings {
    RuntimeEventType runtimeEventType = RuntimeEventType::None;
    CurrencyType eventCurrency = CurrencyType::All;
    Asset<MilestoneConfigs> eventMilestoneData;
    EnemyType eventEnemyType{};
    /// Handed to the spawners, which keep their own pace.
    float eventSpawnTimer = 10;
    /// Each event spawner puts out half of it.
    int eventEnemyMaxCount = 20;
    Sprite bodyImage;
    Sprite topBannerImage;
    Sprite eventButtonImage;
    Sprite hudEventButtonImage;
    Sprite hudRankButtonImage;
    Sprite baseHudBgImage;
    std::string eventName;
    /// Two children: the icons behind the screen's title and those in front of it.
    Template eventIconPrefab;
    Template basePrefab;

    void Describe(Fields& fields);
    /// Only what the remote settings may change.
    void DescribeRemote(Fields& fields);
};

/// Every event's settings; the remote ones lie over them.
struct RuntimeEventConfigData {
    std::vector<EventSettings> eventSettings;
    std::string jsonStr;

    /// Copies the remote members over the authored entry of the same type. A text that does not read counts as
    /// empty.
    void DeserializeJson(const std::string& remote);
    std::string SerializeJson();
    /// The first settings of that type; null when there are none.
    const EventSettings* GetLastEventSettings(RuntimeEventType type) const;

    void Describe(Fields& fields) { fields("eventSettings", eventSettings)("jsonStr", jsonStr); }
};

/// Decides at each start which live event runs, counts down to its end, and notices at the next start that one has
/// finished, so that its rewards are paid once. Events open from a shown player level.
class RuntimeEventSystem : public RBehaviour, public ILiveEventStatus {
public:
    void Describe(Fields& fields) override;
    void Construct(RDataRuntimeEvent& data, RemoteManager& remote, RDataMilestone& milestones);
    void OnUpdate() override;

    /// Strictly after now; the minimum date when nothing more is planned.
    DateTime GetNextEventStartDate() const;
    int GetMilestoneCurrentIndex() const override;
    bool IsEventStarted() const override { return isEventStarted; }
    RuntimeEventType CurrentEventType() const override { return currentEventType; }
    static bool Initialized() { return *initialized; }

    Asset<RuntimeEventConfigData> configs;
    Asset<RuntimeEventRemoteDataSO> runtimeEventRemoteDataSo;
    RuntimeEventType currentEventType = RuntimeEventType::None;
    /// Before an event starts, the scene's default record, so that screens always have something to show.
    EventSettings currentEventSettings;
    DateTime eventStartDate;
    DateTime eventEndDate;
    bool isEventStarted = false;
    bool isEventEnded = false;
    double endTimer = 0;
    int currentEventDay = 1;
    int needEventOpenLevel = 5;
    bool isGiveGrants = false;
    RuntimeEventType lastEventType = RuntimeEventType::None;

private:
    void ReloadEvent();

    static inline Static<bool> initialized;
    DateTime lastOpenDate;
    Ref<RDataRuntimeEvent> dataRuntimeEvent;
    Ref<RDataMilestone> dataMilestone;
};

}  // namespace zarv
