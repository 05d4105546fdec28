/*
 * Ties the members of the team records to their wire names and holds the two conversions that need
 * code of their own: the statistic operation and the war dates. Each Describe hands a Fields
 * object pairs of a key and a member, so a renamed member keeps its wire name as long as the key
 * here stays. A request lets its base describe itself first, which puts the envelope ahead of its
 * own fields. War dates stay text in WarState and are parsed anew on each call of EndDateUtc or
 * StartDateUtc.
 */
#include "game/social/teams/team_records.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/fields.h"
#include "game/social/core/player.h"

namespace zarv::inline QuillmorSocial::inline Model {

void StatOpJsonConverter::ReadJson(const Json& json) {
    // The type test must come first, since get<std::string>() throws on a JSON value that is not a
    // string. The match is exact: "set" gives Set, while "Set", null or 5 give Incr.
    value = json.is_string() && json.get<std::string>() == "set" ? StatOp::Set : StatOp::Incr;
}

void StatOpJsonConverter::WriteJson(Json& json) const {
    switch (value) {
        case StatOp::Set: json = "set"; return;
        case StatOp::Incr: json = "incr"; return;
    }
    // Reached only by a number outside the enum, such as one made by a cast, since both cases
    // return. Throwing keeps an unknown operation from going out as one of the two words.
    throw std::out_of_range(fmt::format("value: {} is no statistic operation", static_cast<int>(value)));
}

void MemberStat::Describe(Fields& fields) {
    fields("name", Name)("stat_meta_id", StatMetaId)("schedule_id", ScheduleId)("value", Value);
}

void PlayerInfo::Describe(Fields& fields) {
    fields("player_name", PlayerName)("profile_picture", ProfilePicture)("status", Status)("badge", Badge)(
        "country", Country)("level", Level)("is_online", IsOnline)("last_seen", LastSeen);
}

void Objective::Describe(Fields& fields) {
    fields("id", Id)("name", Name)("description", Description)("value", Value)("goal", Goal)("end_date", EndDate);
}

void TeamStat::Describe(Fields& fields) {
    // The keys say stats where the members say objectives, so neither name can be derived from the
    // other.
    fields("previous_stats", PreviousObjectives)("current_stats", CurrentObjectives);
}

void TeamMemberResponse::Describe(Fields& fields) {
    // Inside this struct PlayerInfo names the member, which hides the type of the same name; that
    // is why the header spells the type Model::PlayerInfo.
    fields("helps", Helps)("player_info", PlayerInfo)("role", Role)("score", Score)("score_2", Score2)(
        "social_id", SocialId)("team_id", TeamId)("status", Status)("stats", Stats);
}

void TeamResponse::Describe(Fields& fields) {
    fields("badge", Badge)("capacity", Capacity)("description", Description)("name", Name)(
        "required_level", RequiredLevel)("server_id", ServerId)("size", Size)("team_id", TeamId)(
        "team_members", TeamMembers)("team_type", TeamType)("online_count", OnlineCount)("country", Country)(
        "team_stat", TeamStat);
}

void TeamTopStatEntry::Describe(Fields& fields) {
    fields("name", Name)("stat_meta_id", StatMetaId)("schedule_id", ScheduleId)("dimension", Dimension)("value", Value)(
        "team", Team);
}

void PlayerTopStatEntry::Describe(Fields& fields) {
    fields("name", Name)("stat_meta_id", StatMetaId)("schedule_id", ScheduleId)("dimension", Dimension)("value", Value)(
        "player", Player);
}

void SuggestTeamsRequest::Describe(Fields& fields) {
    // C++ does not run a hidden base method by itself, so without this call the request would lose
    // its envelope fields. The same holds for every derived request below.
    SocialBaseData::Describe(fields);
    fields("level", Level);
}

void SearchTeamsRequest::Describe(Fields& fields) {
    SocialBaseData::Describe(fields);
    fields("search", SearchTerm);
}

void GetTeamRequest::Describe(Fields& fields) {
    SocialBaseData::Describe(fields);
    fields("team_id", TeamId);
}

void CreateTeamRequest::Describe(Fields& fields) {
    SocialBaseData::Describe(fields);
    fields("badge", Badge)("capacity", Capacity)("name", Name)("required_level", RequiredLevel)("team_type", TeamType)(
        "description", Description);
}

void UpdateTeamRequest::Describe(Fields& fields) {
    SocialBaseData::Describe(fields);
    fields("badge", Badge)("capacity", Capacity)("description", Description)("name", Name)(
        "required_level", RequiredLevel)("team_type", TeamType);
}

void JoinTeamRequest::Describe(Fields& fields) {
    SocialBaseData::Describe(fields);
    fields("team_id", TeamId);
}

void TargetedRequest::Describe(Fields& fields) {
    SocialBaseData::Describe(fields);
    fields("target_social_id", TargetSocialId);
}

void IncrementStatRequest::Describe(Fields& fields) {
    SocialBaseData::Describe(fields);
    // StatId shares the key stat_meta_id with StatMetaId of UpdateStatRequest, although the
    // members are named differently.
    fields("incr_val", IncrementValue)("stat_meta_id", StatId);
}

void UpdateStatRequest::Describe(Fields& fields) {
    SocialBaseData::Describe(fields);
    // Op is the converter and not the bare enum, which is what makes the operation travel as a
    // word and not as a number.
    fields("stat_meta_id", StatMetaId)("op", Op)("val", Val);
}

void TopStatRequest::Describe(Fields& fields) {
    SocialBaseData::Describe(fields);
    fields("stat_meta_id", StatMetaId)("limit", Limit);
}

void TeamCoopEventRequest::Describe(Fields& fields) {
    SocialBaseData::Describe(fields);
    fields("coop_event_id", CoopEventId);
}

void TeamCoopEventIncrementRequest::Describe(Fields& fields) {
    SocialBaseData::Describe(fields);
    fields("coop_event_id", CoopEventId)("score", Score);
}

void TeamCoopEventSetClaimedRequest::Describe(Fields& fields) {
    SocialBaseData::Describe(fields);
    fields("coop_event_id", CoopEventId)("reward_id", RewardId)("schedule_id", ScheduleId);
}

void TeamCoopEventMember::Describe(Fields& fields) {
    fields("social_id", SocialId)("score", Score)("player_info", PlayerInfo);
}

void TeamCoopEventReward::Describe(Fields& fields) {
    fields("reward_id", RewardId)("goal", Goal)("claimed", Claimed);
}

void TeamCoopEventResponse::Describe(Fields& fields) {
    fields("id", Id)("name", Name)("description", Description)("total_score", TotalScore)("end_date", EndDate)(
        "members", Members)("rewards", Rewards)("schedule_id", ScheduleId);
}

void TeamWarRequest::Describe(Fields& fields) {
    SocialBaseData::Describe(fields);
    fields("team_war_id", TeamWarId);
}

void TeamWarRankingRequest::Describe(Fields& fields) {
    TeamWarRequest::Describe(fields);
    fields("team_id", TeamId, {.omitNull = true});
}

void TeamWarPhaseRankingRequest::Describe(Fields& fields) {
    // The chain of bases fixes the order: envelope, team_war_id, team_id if present, then phase.
    TeamWarRankingRequest::Describe(fields);
    fields("phase", Phase);
}

void TeamWarAddScoreRequest::Describe(Fields& fields) {
    // Builds on TeamWarRequest and not on the ranking request, so a score carries no team_id.
    TeamWarRequest::Describe(fields);
    fields("score", Score)("phase", Phase);
}

void WarTeamPhase::Describe(Fields& fields) {
    fields("team_id", TeamId)("phase_score", PhaseScore)("mvp_social_id", MvpSocialId);
}

void WarPhase::Describe(Fields& fields) {
    fields("phase", Phase)("phase_ends_at", PhaseEndsAt)("mine", Mine)("enemy", Enemy);
}

void WarState::Describe(Fields& fields) {
    fields("end_date", EndDate)("phase_1_start_date", Phase1StartDate)("my_team_id", MyTeamId)(
        "enemy_team_id", EnemyTeamId)("phases", Phases)("outcome", Outcome);
}

// Strips the zone, parses the rest as a plain date and subtracts the offset.
// "2024-05-01T12:00:00+02:00" gives an offset of 120 minutes and a plain 12:00, so the result is
// 10:00 UTC; with "-02:00" it is 14:00.
DateTime WarState::ParseUtc(std::string_view text) {
    // "2024-05-01 12:00:00", with a "T" between or not, and an optional "Z" or "+hh:mm" after.
    std::string_view moment = text;
    TimeSpan offset;
    if (moment.ends_with('Z')) {
        // The offset stays at its default, as "Z" already means UTC.
        moment.remove_suffix(1);
    } else if (moment.size() > 6 && (moment[moment.size() - 6] == '+' || moment[moment.size() - 6] == '-') &&
               moment[moment.size() - 3] == ':') {
        // The colon test above keeps a bare date from passing as a zone: in "2024-05-01" the sixth
        // character from the end is a "-", but the third from the end is a "-" too. The size test
        // keeps both indexes in range.
        const std::string_view zone = moment.substr(moment.size() - 6);
        // std::stoi throws when a part does not start with a number, as in "+ab:00"; such a text
        // yields the zero date and no exception reaches the caller.
        try {
            const int hours = std::stoi(std::string(zone.substr(1, 2)));
            const int minutes = std::stoi(std::string(zone.substr(4, 2)));
            const std::int64_t sign = zone[0] == '-' ? -1 : 1;
            // The sign applies to the sum of hours and minutes, so "-03:30" is -210 minutes and
            // not -150.
            offset = TimeSpan::FromTicks(sign * (hours * 60LL + minutes) * TimeSpan::kTicksPerMinute);
        } catch (const std::exception&) {
            return {};
        }
        moment.remove_suffix(6);
    }
    std::string plain(moment);
    // Position 10 follows the ten characters of "2024-05-01"; the size test guards the index for a
    // bare date.
    if (plain.size() > 10 && plain[10] == 'T') plain[10] = ' ';
    const std::optional<DateTime> parsed = DateTime::TryParse(plain);
    // A zone ahead of UTC shows a later clock time, hence the minus.
    return parsed ? *parsed - offset : DateTime{};
}

void TeamWarStateResponse::Describe(Fields& fields) {
    fields("state", State);
}

void WarRankingEntry::Describe(Fields& fields) {
    fields("social_id", SocialId)("score", Score);
}

void WarRanking::Describe(Fields& fields) {
    fields("board", Board);
}

void TeamWarRankingResponse::Describe(Fields& fields) {
    fields("ranking", Ranking);
}

}  // namespace zarv::inline QuillmorSocial::inline Model
