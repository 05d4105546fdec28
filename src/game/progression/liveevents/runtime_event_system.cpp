/*
 * Picks from a dated schedule the live event that runs now and keeps its settings, countdown and
 * saved type. Construct loads the schedule and settings through ReadList, then calls ReloadEvent,
 * which finds the entry covering the present moment, compares its type with the saved one to learn
 * whether an earlier event is over, and announces a start. OnUpdate counts endTimer down and
 * announces the end. The started and ended flags run one way: once an event has opened, this
 * system opens no other.
 */
#include "game/progression/liveevents/runtime_event_system.h"

#include <cmath>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/app/events/player_events.h"
#include "game/app/events/runtime_event_events.h"
#include "game/app/remote/remote_manager.h"
#include "game/economy/experience/experience_manager.h"

namespace zarv {
namespace {

/// The text of a schedule or of settings, or of neither when it is empty or does not read.
template <class T>
std::optional<std::vector<T>> ReadList(const std::string& text, std::string_view what) {
    // Empty text gives no warning. A text such as "[]" does read, and yields an empty list that
    // callers treat differently from nullopt.
    if (text.empty()) return std::nullopt;
    try {
        auto list = FromJson<std::vector<T>>(text);
        // Only schedule entries carry dates to rebuild. The calls stand inside the try, so one
        // date that throws rejects the whole list.
        if constexpr (std::is_same_v<T, RuntimeEventRemoteData>) {
            for (RuntimeEventRemoteData& entry : list) {
                entry.eventStartDate.ReloadTime();
                entry.eventEndDate.ReloadTime();
            }
        }
        return list;
    } catch (const std::exception& error) {
        Log::Warning("The live events' {} do not read, so they count as empty: {}", what, error.what());
        return std::nullopt;
    }
}

/// The fields of settings that remote configuration may set, and no others.
struct RemoteEventSettings {
    EventSettings* settings;
    void Describe(Fields& fields) const { settings->DescribeRemote(fields); }
};

}  // namespace

void RuntimeEventRemoteDataSO::Describe(Fields& fields) {
    fields("runtimeEventRemoteData", runtimeEventRemoteData)("eventCount", eventCount);
    fields("randomDayCount", randomDayCount)("offDayCount", offDayCount)("jsonStr", jsonStr);
    fields("activeRemote", activeRemote);
}

// The first text that reads wins, even with an empty list, which leaves no events at all. Only
// when neither reads does the authored list stay, and AllCheckData then rebuilds its dates.
void RuntimeEventRemoteDataSO::DeserializeData(const std::string& remote) {
    // A remote schedule that does not read counts as none, and so does the asset's own text.
    for (const std::string* text : {&remote, static_cast<const std::string*>(&jsonStr)}) {
        if (auto list = ReadList<RuntimeEventRemoteData>(*text, "schedule")) {
            runtimeEventRemoteData = std::move(*list);
            return;
        }
    }
    AllCheckData();
}

std::string RuntimeEventRemoteDataSO::SerializeData() const {
    return ToJson(runtimeEventRemoteData);
}

void RuntimeEventRemoteDataSO::AllCheckData() {
    std::erase_if(runtimeEventRemoteData, [](RuntimeEventRemoteData& entry) {
        // Validity is checked before the dates are rebuilt. A bad entry costs only itself here,
        // and the others keep their order.
        if (entry.eventStartDate.IsValid() && entry.eventEndDate.IsValid()) {
            entry.eventStartDate.ReloadTime();
            entry.eventEndDate.ReloadTime();
            return false;
        }
        Log::Warning("A live event of the schedule names a day that no calendar has, and is left out");
        return true;
    });
}

void RuntimeEventRemoteDataSO::CreateRandomEvents() {
    runtimeEventRemoteData.clear();
    DateTime cursor = DateTime::Today().AddDays(1);
    int type = static_cast<int>(RuntimeEventType::AgeOfPirates);
    for (int index = 0; index < eventCount; ++index) {
        RuntimeEventRemoteData entry{.eventType = static_cast<RuntimeEventType>(type)};
        entry.eventStartDate.SetTime(cursor.Year(), cursor.Month(), cursor.Day());
        // With the default settings, a start on the 1st and a draw of 7 give an end on the 8th,
        // which is already free, and the next start on the 9th.
        cursor = cursor.AddDays(Random::Range(randomDayCount.x, randomDayCount.y));
        entry.eventEndDate.SetTime(cursor.Year(), cursor.Month(), cursor.Day());
        runtimeEventRemoteData.push_back(entry);
        cursor = cursor.AddDays(offDayCount);
        // Stepping by one relies on the enum values from AgeOfPirates to Christmas having no gaps;
        // after Christmas the cycle begins again.
        type = type == static_cast<int>(RuntimeEventType::Christmas) ? static_cast<int>(RuntimeEventType::AgeOfPirates)
                                                                     : type + 1;
    }
}

void EventSettings::Describe(Fields& fields) {
    DescribeRemote(fields);
    fields("eventMilestoneData", eventMilestoneData)("bodyImage", bodyImage)("topBannerImage", topBannerImage);
    fields("eventButtonImage", eventButtonImage)("hudEventButtonImage", hudEventButtonImage);
    fields("hudRankButtonImage", hudRankButtonImage)("baseHudBgImage", baseHudBgImage)("eventName", eventName);
    fields("eventIconPrefab", eventIconPrefab)("basePrefab", basePrefab);
}

// Reading and writing of remote settings both go through this list. DeserializeJson copies member
// by member, so a field added here needs a line there too.
void EventSettings::DescribeRemote(Fields& fields) {
    fields("runtimeEventType", runtimeEventType)("eventCurrency", eventCurrency)("eventEnemyType", eventEnemyType);
    fields("eventSpawnTimer", eventSpawnTimer)("eventEnemyMaxCount", eventEnemyMaxCount);
}

void RuntimeEventConfigData::DeserializeJson(const std::string& remote) {
    struct Read {
        EventSettings settings;
        void Describe(Fields& fields) { settings.DescribeRemote(fields); }
    };
    std::optional<std::vector<Read>> read = ReadList<Read>(remote, "settings");
    // A remote list that reads but is empty does not fall back to jsonStr; the authored settings
    // then stay unchanged.
    if (!read) read = ReadList<Read>(jsonStr, "settings");
    if (!read || read->empty()) return;
    for (EventSettings& configured : eventSettings) {
        // The type is the key: remote entries without an authored partner are ignored, and of two
        // with one type the first counts.
        const auto partner = std::ranges::find(*read, configured.runtimeEventType,
                                               [](const Read& entry) { return entry.settings.runtimeEventType; });
        if (partner == read->end()) continue;
        // All four, so that a member the remote leaves out takes a fresh record's value.
        configured.eventCurrency = partner->settings.eventCurrency;
        configured.eventEnemyType = partner->settings.eventEnemyType;
        configured.eventSpawnTimer = partner->settings.eventSpawnTimer;
        configured.eventEnemyMaxCount = partner->settings.eventEnemyMaxCount;
    }
}

// Overwrites jsonStr, the text DeserializeJson falls back on. The records hold pointers into
// eventSettings, so it must not change size before ToJson is done.
std::string RuntimeEventConfigData::SerializeJson() {
    std::vector<RemoteEventSettings> remote;
    for (EventSettings& settings : eventSettings) remote.push_back({&settings});
    jsonStr = ToJson(remote);
    Log::Info("{}", jsonStr);
    return jsonStr;
}

const EventSettings* RuntimeEventConfigData::GetLastEventSettings(RuntimeEventType type) const {
    const auto found = std::ranges::find(eventSettings, type, &EventSettings::runtimeEventType);
    return found == eventSettings.end() ? nullptr : &*found;
}

void RuntimeEventSystem::Describe(Fields& fields) {
    fields("configs", configs)("runtimeEventRemoteDataSo", runtimeEventRemoteDataSo);
    fields("currentEventSettings", currentEventSettings);
}

void RuntimeEventSystem::Construct(RDataRuntimeEvent& data, RemoteManager& /*remote*/, RDataMilestone& milestones) {
    dataRuntimeEvent = data;
    dataMilestone = milestones;
    // The schedule, the settings and the opening level must be loaded before ReloadEvent, which
    // reads all three.
    if (runtimeEventRemoteDataSo) runtimeEventRemoteDataSo->DeserializeData(RemoteManager::GetRuntimeEventData());
    if (configs) configs->DeserializeJson(RemoteManager::GetRuntimeEventSettingsData());
    needEventOpenLevel = RemoteManager::GetRuntimeEventOpenLevel();
    *initialized = false;

    const DateTime now = DateTime::Now();
    const std::string saved = data.GetLastDate();
    // A first start has no saved date, and passes: a level-up in this very run may open an event.
    const bool firstStart = saved.empty();
    // A saved date that does not parse becomes the minimum date, so the check below passes.
    if (!firstStart) lastOpenDate = DateTime::TryParse(saved).value_or(DateTime::MinValue());
    // Saved at 10:00, a start at 10:05 passes and one at 09:55 does not. In the second case the
    // saved date stays and no level listener is added, so a level-up in that run opens nothing
    // either.
    if (firstStart || now - lastOpenDate > TimeSpan()) {
        lastOpenDate = now;
        data.SetLastDate(now.ToString());
        ReloadEvent();
        EventManager::Player::OnLevelIncreased.Add(this, &RuntimeEventSystem::ReloadEvent);
    } else {
        // The clock stands before the last start: nothing opens until it has passed it.
        currentEventType = RuntimeEventType::None;
    }
    *initialized = true;
}

void RuntimeEventSystem::ReloadEvent() {
    if (isEventStarted || isEventEnded) return;
    currentEventType = RuntimeEventType::None;
    // Leaving here keeps the saved type untouched, so a finished event is noticed only by a later
    // pass at a sufficient level.
    if (ExperienceManager::GetShowingLevel() < needEventOpenLevel) return;

    const DateTime now = DateTime::Now();
    if (runtimeEventRemoteDataSo) {
        for (const RuntimeEventRemoteData& entry : runtimeEventRemoteDataSo->runtimeEventRemoteData) {
            const DateTime start = entry.eventStartDate.DateTime();
            const DateTime end = entry.eventEndDate.DateTime();
            // Where entries overlap, the first in the list wins.
            if (start <= now && now < end) {
                currentEventType = entry.eventType;
                eventStartDate = start;
                eventEndDate = end;
                break;
            }
        }
    }

    const RuntimeEventType saved = dataRuntimeEvent->GetEventType();
    // A saved type other than the current one marks a finished event. If it was Christmas and
    // nothing runs now, lastEventType becomes Christmas and None is saved at once, so the next
    // start does not find it again.
    if (saved != RuntimeEventType::None && saved != currentEventType) {
        isGiveGrants = true;
        lastEventType = saved;
        dataRuntimeEvent->SetEventType(currentEventType);
    }
    if (currentEventType == RuntimeEventType::None) return;

    isEventStarted = true;
    const EventSettings* settings = configs ? configs->GetLastEventSettings(currentEventType) : nullptr;
    // A type without settings borrows the first record; with no records at all,
    // currentEventSettings keeps what it had.
    if (!settings && configs && !configs->eventSettings.empty()) settings = &configs->eventSettings.front();
    if (settings) currentEventSettings = *settings;
    dataRuntimeEvent->SetEventType(currentEventType);
    // Set before the news goes out, so that those who build on it see today's ranges.
    endTimer = (eventEndDate - now).TotalSeconds();
    // Rounded up, so 2.25 days after the start is day 3.
    currentEventDay = static_cast<int>(std::ceil(static_cast<float>((now - eventStartDate).TotalDays())));
    EventManager::RuntimeEvent::OnRuntimeEventStatusChanged.Invoke(true);
}

void RuntimeEventSystem::OnUpdate() {
    if (!isEventStarted) return;
    endTimer -= Time::Delta();
    if (endTimer > 0) return;
    // The flags change before the news goes out, because listeners read isEventStarted. The saved
    // type stays as it is, for ReloadEvent to compare at the next start.
    isEventStarted = false;
    isEventEnded = true;
    EventManager::RuntimeEvent::OnRuntimeEventStatusChanged.Invoke(false);
}

DateTime RuntimeEventSystem::GetNextEventStartDate() const {
    const DateTime now = DateTime::Now();
    // The maximum date stands for "none found". Taking the smallest later start means the entries
    // need no order.
    DateTime next = DateTime::MaxValue();
    if (runtimeEventRemoteDataSo) {
        for (const RuntimeEventRemoteData& entry : runtimeEventRemoteDataSo->runtimeEventRemoteData) {
            const DateTime start = entry.eventStartDate.DateTime();
            if (start > now && start < next) next = start;
        }
    }
    if (next == DateTime::MaxValue()) {
        Log::Info("No upcoming events found.");
        return DateTime::MinValue();
    }
    Log::Info("Next event starts at: {}", next.ToString());
    return next;
}

int RuntimeEventSystem::GetMilestoneCurrentIndex() const {
    if (!dataMilestone || !currentEventSettings.eventMilestoneData) return -1;
    return dataMilestone->GetMilestoneData(currentEventSettings.eventMilestoneData->milestoneType).currentIndex;
}

}  // namespace zarv
