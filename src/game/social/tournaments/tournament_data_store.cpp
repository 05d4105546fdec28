/*
 * Stores tournament answers and unsent scores as JSON text under string keys in `EnginePrefs`.
 * Answers are simply overwritten by the next one, while scores pile up in one queue per run, a run
 * being a tournament id with a schedule id. `EnginePrefs` is used here by exact key alone, so a
 * separate index entry lists the queue keys, and that is how a sync finds its work. Building a
 * queue key enters it in the index, and deleting the queue takes it out again. Each change reads a
 * whole list, edits the copy and writes it back.
 */
#include "game/social/tournaments/tournament_data_store.h"

#include <charconv>

#include "engine/core/date_time.h"
#include "engine/core/engine_prefs.h"
#include "engine/core/errors.h"
#include "engine/core/static.h"
#include "platform/publisher/publisher_services.h"

namespace zarv::inline QuillmorSocial {

namespace {

Static<std::unique_ptr<TournamentDataStore>> instance;

// The tick count since the start of 1970 in UTC, divided down to seconds, is the time stamp of a
// queued score.
std::int64_t UnixSecondsNow() {
    return (DateTime::UtcNow() - DateTime(1970, 1, 1)).Ticks() / TimeSpan::kTicksPerSecond;
}

void Flush() {
    EnginePrefs::Save();
}

}  // namespace

// The store is created on the first call, and later calls return the same object.
TournamentDataStore& TournamentDataStore::Instance() {
    if (!*instance) *instance = std::make_unique<TournamentDataStore>();
    return **instance;
}

void TournamentDataStore::SaveText(std::string_view key, const std::string& text) {
    EnginePrefs::SetString(key, text);
}

std::string TournamentDataStore::LoadText(std::string_view key) {
    return EnginePrefs::GetString(key, "");
}

// The cast to a pointer gives null instead of throwing when the error is of another type, so it
// can choose between the two log names.
void TournamentDataStore::LogUnreadable(const std::exception& error) {
    const bool isJson = dynamic_cast<const JsonError*>(&error) != nullptr;
    PublisherServices::Diagnostics().Error(isJson ? "TournamentDataStoreInternalJson" : "TournamentDataStoreInternal",
                                           error.what());
}

std::string TournamentDataStore::PrepareBoardPrefKey(std::int32_t tournamentId, std::int32_t scheduleId) {
    return fmt::format("{}{}-{}", kBoardPrefix, tournamentId, scheduleId);
}

void TournamentDataStore::SetTournamentBoardResponse(std::int32_t tournamentId, std::int32_t scheduleId,
                                                     const TournamentBoardResponse& value) {
    Save(PrepareBoardPrefKey(tournamentId, scheduleId), value);
}

std::shared_ptr<TournamentBoardResponse> TournamentDataStore::GetTournamentBoardResponse(std::int32_t tournamentId,
                                                                                         std::int32_t scheduleId) {
    return Load<TournamentBoardResponse>(PrepareBoardPrefKey(tournamentId, scheduleId));
}

// Not a plain getter: even a read of a run without a queue puts its key in the index. Tournament
// 12 with schedule 3 gives "OfflineScores_Tournament_12_3". `ParseTournamentKey` takes this form
// apart, so the two must change together.
std::string TournamentDataStore::GetOfflineScoresKey(std::int32_t tournamentId, std::int32_t scheduleId) {
    std::string key = fmt::format("{}{}_{}", kOfflinePrefix, tournamentId, scheduleId);
    AddKeyToIndex(key);
    return key;
}

void TournamentDataStore::WriteQueue(const std::string& key, const std::vector<OfflineScore>& queue) {
    Save(key, queue);
}

// New scores go to the end. `RemoveSentOfflineScores` relies on this order, because it takes
// delivered scores from the front.
void TournamentDataStore::SaveOfflineScore(std::int32_t tournamentId, std::int32_t scheduleId, std::int32_t score) {
    const std::string key = GetOfflineScoresKey(tournamentId, scheduleId);
    std::vector<OfflineScore> queue = GetOfflineScores(tournamentId, scheduleId);
    queue.push_back({score, UnixSecondsNow()});
    WriteQueue(key, queue);
}

std::vector<OfflineScore> TournamentDataStore::GetOfflineScores(std::int32_t tournamentId, std::int32_t scheduleId) {
    const auto queue = Load<std::vector<OfflineScore>>(GetOfflineScoresKey(tournamentId, scheduleId));
    return queue ? *queue : std::vector<OfflineScore>{};
}

void TournamentDataStore::DeleteOfflineScores(std::int32_t tournamentId, std::int32_t scheduleId) {
    const std::string key = GetOfflineScoresKey(tournamentId, scheduleId);
    EnginePrefs::DeleteKey(key);
    // This must come after the key is built, since `GetOfflineScoresKey` has just listed it again.
    RemoveKeyFromIndex(key);
    Flush();
}

void TournamentDataStore::RemoveSentOfflineScores(std::int32_t tournamentId, std::int32_t scheduleId,
                                                  std::size_t count) {
    std::vector<OfflineScore> queue = GetOfflineScores(tournamentId, scheduleId);
    // Covers a fully delivered queue and an empty one, and drops the index entry as well. It also
    // ensures that the `erase` below stays within the queue: with 5 entries and a count of 3, the
    // last 2 remain.
    if (count >= queue.size()) return DeleteOfflineScores(tournamentId, scheduleId);
    queue.erase(queue.begin(), queue.begin() + static_cast<std::ptrdiff_t>(count));
    WriteQueue(GetOfflineScoresKey(tournamentId, scheduleId), queue);
    Flush();
}

// An index that cannot be read counts as empty and, unlike a failed `Load`, is not logged.
std::vector<std::string> TournamentDataStore::GetAllKeysFromIndex() {
    const std::string text = LoadText(kIndexKey);
    if (text.empty()) return {};
    try {
        return FromJson<std::vector<std::string>>(text);
    } catch (const std::exception&) {
        return {};
    }
}

void TournamentDataStore::AddKeyToIndex(const std::string& key) {
    std::vector<std::string> keys = GetAllKeysFromIndex();
    // Keeps each key in the index once, and saves a write when the key is already there.
    if (std::ranges::find(keys, key) != keys.end()) return;
    keys.push_back(key);
    Save(kIndexKey, keys);
    Flush();
}

void TournamentDataStore::RemoveKeyFromIndex(const std::string& key) {
    std::vector<std::string> keys = GetAllKeysFromIndex();
    const auto found = std::ranges::find(keys, key);
    if (found == keys.end()) return;
    keys.erase(found);
    Save(kIndexKey, keys);
    Flush();
}

// Strips the prefix and expects two whole numbers with one underscore between them:
// "OfflineScores_Tournament_12_3" leaves "12_3" and gives 12 and 3. A wrong number of underscores
// returns nothing without a log entry; a part that is not a number is logged.
std::optional<std::pair<std::int32_t, std::int32_t>> TournamentDataStore::ParseTournamentKey(const std::string& key) {
    std::string rest = key;
    for (auto at = rest.find(kOfflinePrefix); at != std::string::npos; at = rest.find(kOfflinePrefix))
        rest.erase(at, kOfflinePrefix.size());
    const auto split = rest.find('_');
    if (split == std::string::npos || rest.find('_', split + 1) != std::string::npos) return std::nullopt;
    std::pair<std::int32_t, std::int32_t> run;
    const auto parse = [](std::string_view text, std::int32_t& into) {
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), into);
        // `from_chars` stops at the first character that does not fit, so the end is checked too;
        // otherwise "3x" would pass as 3. A number too large for 32 bits fails through the error
        // code.
        return error == std::errc() && end == text.data() + text.size() && !text.empty();
    };
    if (!parse(std::string_view(rest).substr(0, split), run.first) ||
        !parse(std::string_view(rest).substr(split + 1), run.second)) {
        PublisherServices::Diagnostics().Error(
            "TOURNAMENT", fmt::format("Failed to parse tournament key: {} + not two whole numbers", key));
        return std::nullopt;
    }
    return run;
}

std::vector<std::pair<std::int32_t, std::int32_t>> TournamentDataStore::GetAllOfflineScoreTournaments() {
    std::vector<std::pair<std::int32_t, std::int32_t>> runs;
    // The loop walks a copy of the index, so removing an entry from the stored one does not
    // disturb it.
    for (const std::string& key : GetAllKeysFromIndex()) {
        if (const auto run = ParseTournamentKey(key)) {
            runs.push_back(*run);
        } else {
            EnginePrefs::DeleteKey(key);
            RemoveKeyFromIndex(key);
        }
    }
    return runs;
}

void TournamentDataStore::CleanupAllOfflineScores() {
    for (const std::string& key : GetAllKeysFromIndex()) {
        // Any other entry stays in the index, and its value is kept.
        if (!key.starts_with(kOfflinePrefix)) continue;
        EnginePrefs::DeleteKey(key);
        RemoveKeyFromIndex(key);
    }
    Flush();
    PublisherServices::Diagnostics().Info("TOURNAMENT", "Cleaned up all offline tournament scores");
}

}  // namespace zarv::inline QuillmorSocial
