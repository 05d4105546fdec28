/*
 * Holds the plain data passed between the tournament requests and their callers. Requests for one
 * run build on a common base that demands both ids at construction, and the bodies are produced
 * from each record's field description. Answers start from default values and are filled from the
 * server's reply. The match list is a bare vector of items with no record around it.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/field_type.h"
#include "game/social/boards/leaderboard.h"
#include "game/social/core/social_base_data.h"

// The records of the tournament requests. A run of a tournament is the pair of its tournament id and schedule id.
namespace zarv::inline QuillmorSocial {

// A default TournamentData starts as Pending.
ZARV_ENUM(TournamentState, Pending, Running, Completed);

/// The server's record of one run; the dates are Unix seconds.
struct TournamentData {
    std::int32_t tournamentID = 0;
    std::int32_t scheduleID = 0;
    std::int64_t startDateUnix = 0;
    std::int64_t endDateUnix = 0;
    TournamentState tournamentState = TournamentState::Pending;

    void Describe(Fields& fields);
    // Compares all five members, so a run whose end date or state alone has moved counts as
    // different, even with the same ids.
    bool operator==(const TournamentData&) const = default;
};

/// Reads "id" as well as "tournament_id", and writes only the latter.
struct TournamentAndScheduleId {
    // 0 until read; ReadJson leaves it at 0 when neither key holds an integer.
    std::int32_t tournamentId = 0;
    std::int32_t scheduleId = 0;

    void ReadJson(const Json& json);
    void WriteJson(Json& json) const;
};

struct TournamentsResponse {
    std::int64_t serverTime = 0;  ///< The server's clock, Unix seconds.
    std::vector<TournamentData> tournaments;

    void Describe(Fields& fields);
};

/// The runs the player has joined.
struct MyTournamentsResponse {
    std::vector<TournamentAndScheduleId> myTournamentIds;

    void Describe(Fields& fields);
};

/// The player's finished runs.
struct MyTournamentResultsResponse {
    std::vector<TournamentData> myTournamentResults;

    void Describe(Fields& fields);
};

/// The publisher's envelope alone, without a request id.
struct GeneralTournamentRequest : PublisherRequestBase {
    // The envelope is filled during construction, so a new request is built for each call instead
    // of one being reused.
    GeneralTournamentRequest() { Fill(SessionStart()); }
};

// Declaring this constructor removes the default one, so neither this request nor those derived
// from it can be made without naming a run. Both ids have the same type and must be given
// tournament first.
struct BaseTournamentRequest : SocialBaseData {
    BaseTournamentRequest(std::int32_t tournamentId, std::int32_t scheduleId)
        : tournament_id(tournamentId), schedule_id(scheduleId) {}

    std::int32_t tournament_id = 0;
    std::int32_t schedule_id = 0;

    void Describe(Fields& fields);
};

// Adds no fields: this and the next two types send the same body as their base and differ only in
// which call uses them.
struct TournamentRequest : BaseTournamentRequest {
    using BaseTournamentRequest::BaseTournamentRequest;
};
struct TournamentListMatchesRequest : BaseTournamentRequest {
    using BaseTournamentRequest::BaseTournamentRequest;
};
// Sent by ClaimTournament.
struct TournamentFinishRequest : BaseTournamentRequest {
    using BaseTournamentRequest::BaseTournamentRequest;
};

struct TournamentJoinRequest : BaseTournamentRequest {
    TournamentJoinRequest(std::int32_t tournamentId, std::int32_t scheduleId, std::int32_t segmentId)
        : BaseTournamentRequest(tournamentId, scheduleId), segment_id(segmentId) {}

    std::int32_t segment_id = 0;

    void Describe(Fields& fields);
};

struct TournamentAddScoreRequest : BaseTournamentRequest {
    // In score(score) the outer name is the member and the inner one the parameter.
    TournamentAddScoreRequest(std::int32_t tournamentId, std::int32_t scheduleId, std::int32_t score)
        : BaseTournamentRequest(tournamentId, scheduleId), score(score) {}

    std::int32_t score = 0;
    // True by default, whereas PlayerScore starts as false: a single score goes out as online,
    // while one in a bulk request does so only if its sender sets the flag.
    bool online = true;

    void Describe(Fields& fields);
};

// One entry of a bulk request. It carries its own date because the entries may have been earned at
// different times, while the run is named once in the enclosing request.
struct PlayerScore {
    std::int32_t score = 0;
    std::int64_t date = 0;  ///< Unix seconds.
    bool online = false;

    void Describe(Fields& fields);
};

struct TournamentAddScoresRequest : BaseTournamentRequest {
    using BaseTournamentRequest::BaseTournamentRequest;

    std::vector<PlayerScore> player_scores;

    void Describe(Fields& fields);
};

// Names the player by social id, so one request can carry scores of several players.
struct ScoreUpdate {
    std::string social_id;
    std::int32_t score = 0;

    void Describe(Fields& fields);
};

struct TournamentAddMatchRequest : BaseTournamentRequest {
    using BaseTournamentRequest::BaseTournamentRequest;

    std::vector<ScoreUpdate> score_updates;

    void Describe(Fields& fields);
};

struct TournamentBoardResponse {
    // Shared pointers let a receiver keep single players after the answer itself is gone.
    std::vector<std::shared_ptr<BoardPlayer>> board_players;

    void Describe(Fields& fields);
};

// Same shape as the board answer, so a join already brings the board's players without a further
// GetBoard call.
struct TournamentJoinResponse {
    std::vector<std::shared_ptr<BoardPlayer>> board_players;

    void Describe(Fields& fields);
};

struct TournamentAddScoreResponse {
    std::int32_t added_score = 0;

    void Describe(Fields& fields);
};

struct TournamentBulkAddScoresResponse {
    std::int32_t added_score = 0;

    void Describe(Fields& fields);
};

// Reads nothing from the body; claiming and adding a match use it where only success or failure
// matters.
struct TournamentFinishResponse {
    void Describe(Fields&) {}
};

struct TournamentPlayerInfo {
    std::string player_name;
    std::string profile_picture;
    std::int32_t status = 0;
    std::int32_t badge = 0;
    std::string country;
    std::int32_t level = 0;

    void Describe(Fields& fields);
};

struct TournamentScoreUpdateWithInfo {
    std::int32_t score = 0;
    std::string social_id;
    // Null until filled, so check it before reading the player's name or picture.
    std::shared_ptr<TournamentPlayerInfo> player_info;

    void Describe(Fields& fields);
};

struct TournamentMatchItem {
    std::int32_t game_id = 0;
    std::int32_t server_id = 0;
    std::int32_t tournament_id = 0;
    std::int32_t schedule_id = 0;
    std::string metadata;
    std::vector<TournamentScoreUpdateWithInfo> score_updates;
    // Kept as text, unlike the run dates and score times, which are Unix seconds; it can't be
    // compared with them directly.
    std::string created_at;

    void Describe(Fields& fields);
};

using TournamentMatchList = std::vector<TournamentMatchItem>;

/// One queued score: the device's UTC time of queueing, in Unix seconds.
struct OfflineScore {
    std::int32_t Score = 0;
    std::int64_t Timestamp = 0;

    void Describe(Fields& fields);
    // Two entries are equal when score and second both match, so equal scores queued within one
    // second can't be told apart.
    bool operator==(const OfflineScore&) const = default;
};

}  // namespace zarv::inline QuillmorSocial
