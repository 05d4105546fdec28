/*
 * Ties the members of the tournament records to the text keys they are exchanged under. Most
 * records do so through a Describe method that lists key and member pairs; the id pair handles its
 * JSON by hand because it accepts two spellings of one key. Derived requests call their base's
 * Describe first, so the shared fields and the run's ids go along with their own. A key may differ
 * from its member's name, so renaming a member is harmless while changing a key alters the format.
 */
#include "game/social/tournaments/tournament_records.h"

#include <nlohmann/json.hpp>

#include "engine/core/fields.h"

namespace zarv::inline QuillmorSocial {

// The run's tournament id goes under plain "id" here, not "tournament_id" as in the requests.
void TournamentData::Describe(Fields& fields) {
    fields("id", tournamentID)("schedule_id", scheduleID)("start_date", startDateUnix)("end_date", endDateUnix)(
        "state", tournamentState);
}

void TournamentAndScheduleId::ReadJson(const Json& json) {
    // Anything but an object leaves both ids as they were, 0 in a fresh record.
    if (!json.is_object()) return;
    const auto number = [&](const char* name, std::int32_t& into) {
        // A missing key or a value that is not an integer, such as the string "7", leaves the
        // target untouched instead of throwing.
        if (const auto found = json.find(name); found != json.end() && found->is_number_integer())
            into = found->get<std::int32_t>();
    };
    number("tournament_id", tournamentId);
    // Read second, so "id" wins when both keys are present: tournament_id 7 with id 9 gives 9.
    number("id", tournamentId);
    number("schedule_id", scheduleId);
}

void TournamentAndScheduleId::WriteJson(Json& json) const {
    // Replaces whatever json held before; ReadJson takes the result back unchanged.
    json = Json{{"tournament_id", tournamentId}, {"schedule_id", scheduleId}};
}

void TournamentsResponse::Describe(Fields& fields) {
    fields("server_time", serverTime)("tournaments", tournaments);
}

// Shares the key "tournaments" with the results answer below, but its elements are id pairs, not
// full records.
void MyTournamentsResponse::Describe(Fields& fields) {
    fields("tournaments", myTournamentIds);
}

void MyTournamentResultsResponse::Describe(Fields& fields) {
    fields("tournaments", myTournamentResults);
}

void BaseTournamentRequest::Describe(Fields& fields) {
    // Must be called explicitly, since this Describe hides the base's; without it the base's
    // fields would be missing from the body.
    SocialBaseData::Describe(fields);
    fields("tournament_id", tournament_id)("schedule_id", schedule_id);
}

void TournamentJoinRequest::Describe(Fields& fields) {
    BaseTournamentRequest::Describe(fields);
    fields("segment_id", segment_id);
}

void TournamentAddScoreRequest::Describe(Fields& fields) {
    BaseTournamentRequest::Describe(fields);
    fields("score", score)("online", online);
}

void PlayerScore::Describe(Fields& fields) {
    fields("score", score)("date", date)("online", online);
}

void TournamentAddScoresRequest::Describe(Fields& fields) {
    BaseTournamentRequest::Describe(fields);
    fields("player_scores", player_scores);
}

void ScoreUpdate::Describe(Fields& fields) {
    fields("social_id", social_id)("score", score);
}

void TournamentAddMatchRequest::Describe(Fields& fields) {
    BaseTournamentRequest::Describe(fields);
    fields("score_updates", score_updates);
}

void TournamentBoardResponse::Describe(Fields& fields) {
    fields("board_players", board_players);
}

void TournamentJoinResponse::Describe(Fields& fields) {
    fields("board_players", board_players);
}

void TournamentAddScoreResponse::Describe(Fields& fields) {
    fields("added_score", added_score);
}

void TournamentBulkAddScoresResponse::Describe(Fields& fields) {
    fields("added_score", added_score);
}

void TournamentPlayerInfo::Describe(Fields& fields) {
    fields("player_name", player_name)("profile_picture", profile_picture)("status", status)("badge", badge)(
        "country", country)("level", level);
}

void TournamentScoreUpdateWithInfo::Describe(Fields& fields) {
    fields("score", score)("social_id", social_id)("player_info", player_info);
}

void TournamentMatchItem::Describe(Fields& fields) {
    fields("game_id", game_id)("server_id", server_id)("tournament_id", tournament_id)("schedule_id", schedule_id)(
        "metadata", metadata)("score_updates", score_updates)("created_at", created_at);
}

// These keys are capitalised, unlike the others in this file, and have to stay so for scores
// already written under them to be read.
void OfflineScore::Describe(Fields& fields) {
    fields("Score", Score)("Timestamp", Timestamp);
}

}  // namespace zarv::inline QuillmorSocial
