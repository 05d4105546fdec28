#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/json.h"
#include "game/social/tournaments/tournament_records.h"

namespace zarv::inline QuillmorSocial {

/// The tournaments' last answers and their queue of scores that could not be sent, in the engine's key-value store.
/// Every queue key is listed in an index until its queue is deleted.
class TournamentDataStore {
public:
    static constexpr std::string_view kTournamentsKey = "TournamentResponseStoreKey";
    static constexpr std::string_view kMyTournamentsKey = "MyTournamentsResponseKey";
    static constexpr std::string_view kMyResultsKey = "MyTournamentResultsResponseKey";
    static constexpr std::string_view kBoardPrefix = "TournamentBoardResponseKey-";
    static constexpr std::string_view kOfflinePrefix = "OfflineScores_Tournament_";
    static constexpr std::string_view kIndexKey = "OfflineScores_KeyIndex";

    static TournamentDataStore& Instance();

    template <class T>
    void Save(std::string_view key, const T& value) {
        SaveText(key, ToJson(value, {.enumsAsNumbers = true}));
    }
    /// Null when nothing is stored or it cannot be read; the latter is logged.
    template <class T>
    std::shared_ptr<T> Load(std::string_view key) {
        const std::string text = LoadText(key);
        if (text.empty()) return nullptr;
        try {
            return std::make_shared<T>(FromJson<T>(text));
        } catch (const std::exception& error) {
            LogUnreadable(error);
            return nullptr;
        }
    }

    void SetTournaments(const TournamentsResponse& value) { Save(kTournamentsKey, value); }
    std::shared_ptr<TournamentsResponse> GetTournaments() { return Load<TournamentsResponse>(kTournamentsKey); }
    void SetMyTournamentsResponse(const MyTournamentsResponse& value) { Save(kMyTournamentsKey, value); }
    std::shared_ptr<MyTournamentsResponse> GetMyTournamentsResponse() {
        return Load<MyTournamentsResponse>(kMyTournamentsKey);
    }
    void SetMyTournamentResults(const MyTournamentResultsResponse& value) { Save(kMyResultsKey, value); }
    std::shared_ptr<MyTournamentResultsResponse> GetMyTournamentResults() {
        return Load<MyTournamentResultsResponse>(kMyResultsKey);
    }
    void SetTournamentBoardResponse(std::int32_t tournamentId, std::int32_t scheduleId,
                                    const TournamentBoardResponse& value);
    std::shared_ptr<TournamentBoardResponse> GetTournamentBoardResponse(std::int32_t tournamentId,
                                                                        std::int32_t scheduleId);

    void SaveOfflineScore(std::int32_t tournamentId, std::int32_t scheduleId, std::int32_t score);
    std::vector<OfflineScore> GetOfflineScores(std::int32_t tournamentId, std::int32_t scheduleId);
    void DeleteOfflineScores(std::int32_t tournamentId, std::int32_t scheduleId);
    /// Removes the first `count` entries of the run's queue, which a sync has delivered; later ones stay.
    void RemoveSentOfflineScores(std::int32_t tournamentId, std::int32_t scheduleId, std::size_t count);
    /// The runs that have a queue. An index entry that names no run is dropped with its value.
    std::vector<std::pair<std::int32_t, std::int32_t>> GetAllOfflineScoreTournaments();
    void CleanupAllOfflineScores();

    static std::string PrepareBoardPrefKey(std::int32_t tournamentId, std::int32_t scheduleId);
    /// Also lists the key in the index.
    std::string GetOfflineScoresKey(std::int32_t tournamentId, std::int32_t scheduleId);
    /// The run a queue key names; nothing for a key with other than two numbers after the prefix.
    static std::optional<std::pair<std::int32_t, std::int32_t>> ParseTournamentKey(const std::string& key);

private:
    void SaveText(std::string_view key, const std::string& text);
    std::string LoadText(std::string_view key);
    void LogUnreadable(const std::exception& error);
    std::vector<std::string> GetAllKeysFromIndex();
    void AddKeyToIndex(const std::string& key);
    void RemoveKeyFromIndex(const std::string& key);
    void WriteQueue(const std::string& key, const std::vector<OfflineScore>& queue);
};

}  // namespace zarv::inline QuillmorSocial
