/*
 * Holds two separate sets of countdowns. Those found by tag live in the repository as texts and
 * flags, while those of the control panels live in entries reached through FindPanel and
 * FindOrAddPanel, with the target as a file time. The migration copies panel values from old
 * repository keys into those entries and does not delete the keys.
 */
#include "game/persistence/repositories/r_data_wait_time.h"

#include <algorithm>
#include <array>

#include "game/persistence/repositories/control_panel_entries.h"
#include "game/persistence/repositories/saved_time.h"

namespace zarv::inline GAME::inline DAL {
namespace {

// This prefix also begins the three below, so a tag must not start with their endings: wait time
// tag "TARGET_A" would give "WAIT_TIME_TARGET_A", which is the target key of tag "A".
constexpr const char* WAIT_TIME = "WAIT_TIME_";
constexpr const char* WAIT_TIME_TARGET = "WAIT_TIME_TARGET_";
constexpr const char* WAIT_TIME_IS_START = "WAIT_TIME_IS_START_";
constexpr const char* WAIT_TIME_IS_OPEN = "WAIT_TIME_IS_OPEN_";
constexpr const char* CONTROL_PANEL_TAG = "Control_Panel_TAG";
// Only the panels named here are migrated, and their spelling is part of the old keys.
constexpr std::array CONTROL_PANEL_LIST = {"Rudder", "Engine", "Cabin", "Engine2", "Jets"};

// The target of "Rudder" is under "WAIT_TIME_TARGET_Control_Panel_TAGRudder".
std::string PanelKey(const std::string& prefix, const char* panel) {
    return prefix + CONTROL_PANEL_TAG + panel;
}

}  // namespace

std::string RDataWaitTime::GetWaitTime(const std::string& tag) {
    return repository.Get(WAIT_TIME + tag, DateTime::Now().ToString());
}

void RDataWaitTime::SetWaitTime(const std::string& tag, const std::string& time) {
    repository.Set(WAIT_TIME + tag, time);
}

std::string RDataWaitTime::GetTargetTime(const std::string& tag) {
    return repository.Get(WAIT_TIME_TARGET + tag, DateTime::Now().ToString());
}

void RDataWaitTime::SetTargetTime(const std::string& tag, const std::string& time) {
    repository.Set(WAIT_TIME_TARGET + tag, time);
}

bool RDataWaitTime::GetIsCountdownStarted(const std::string& tag) {
    // Players' files hold the misspelt key, although the setter never writes it.
    return repository.Get(WAIT_TIME_IS_START + (tag == "Rudder" ? std::string("Ruddler") : tag), false);
}

void RDataWaitTime::SetCountdownStarted(const std::string& tag, bool isStarted) {
    repository.Set(WAIT_TIME_IS_START + tag, isStarted);
}

DateTime RDataWaitTime::GetControlPanelTargetTime(const std::string& panel) {
    const auto* entry = FindPanel(panel);
    // A missing entry and an entry with target 0 take the same path, since DateOrNow turns 0 into
    // the current time.
    return DateOrNow(entry ? entry->targetTime : 0);
}

void RDataWaitTime::SetControlPanelTargetTime(const std::string& panel, DateTime time) {
    // This is the setter that creates a missing entry, so for a new panel it has to be called
    // before the flag setters.
    FindOrAddPanel(panel).targetTime = time.ToFileTime();
}

bool RDataWaitTime::GetIsControlPanelCountdownStarted(const std::string& panel) {
    const auto* entry = FindPanel(panel);
    return entry && entry->isCountdownStarted;
}

void RDataWaitTime::SetControlPanelCountdownStarted(const std::string& panel, bool isStarted) {
    // Without an entry the value is dropped, and a later SetControlPanelTargetTime does not bring
    // it back.
    if (auto* entry = FindPanel(panel)) {
        entry->isCountdownStarted = isStarted;
    }
}

bool RDataWaitTime::GetIsCountdownFinished(const std::string& panel) {
    const auto* entry = FindPanel(panel);
    return entry && entry->isCountdownFinished;
}

void RDataWaitTime::SetIsCountdownFinished(const std::string& panel, bool isFinished) {
    if (auto* entry = FindPanel(panel)) {
        entry->isCountdownFinished = isFinished;
    }
}

void RDataWaitTime::CopyDataToStorage() {
    // The three keys are tested one by one, so a missing key leaves its field alone and a panel
    // without old keys gets no entry.
    for (const char* panel : CONTROL_PANEL_LIST) {
        if (const auto key = PanelKey(WAIT_TIME_IS_OPEN, panel); repository.Exists(key)) {
            // The old "open" flag becomes the finished flag of the countdown.
            FindOrAddPanel(panel).isCountdownFinished = repository.Get(key, false);
        }
        if (const auto key = PanelKey(WAIT_TIME_IS_START, panel); repository.Exists(key)) {
            // The field is written directly because SetControlPanelCountdownStarted would drop the
            // value if the panel had no entry yet.
            FindOrAddPanel(panel).isCountdownStarted = repository.Get(key, false);
        }
        if (const auto key = PanelKey(WAIT_TIME_TARGET, panel); repository.Exists(key)) {
            // The old value is a text, so it is parsed first and the setter then turns it into a
            // file time.
            SetControlPanelTargetTime(panel, DateTime::Parse(repository.Get(key, DateTime::Now().ToString())));
        }
    }
}

bool RDataWaitTime::HasKey() {
    // One key out of fifteen, three for each of five panels, is enough. These must stay the keys
    // that CopyDataToStorage reads.
    return std::ranges::any_of(CONTROL_PANEL_LIST, [this](const char* panel) {
        return AnyExists({PanelKey(WAIT_TIME_IS_OPEN, panel), PanelKey(WAIT_TIME_IS_START, panel),
                          PanelKey(WAIT_TIME_TARGET, panel)});
    });
}

}  // namespace zarv::inline GAME::inline DAL
