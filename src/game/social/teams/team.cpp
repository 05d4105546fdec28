/*
 * Turns server records into team members, answers questions about a team from its local fields and
 * passes changes on to TeamService. JoinAsync and UpdateTeamInfoAsync copy the server's answer
 * back into the Team; the other operations here write none of its fields. Apart from
 * UpdateTeamInfoAsync, the operations catch TeamOperationException and log it, while exceptions of
 * other types still reach the awaiting caller.
 */
#include "game/social/teams/team.h"

#include "game/social/core/social.h"
#include "game/social/teams/team_service.h"
#include "platform/publisher/publisher_services.h"

namespace zarv::inline QuillmorSocial {

namespace {

bool IsProperMember(TeamMemberRole role) {
    return role == TeamMemberRole::MEMBER || role == TeamMemberRole::COLEADER || role == TeamMemberRole::LEADER;
}

// The range check relies on LEADER being the highest role value. A negative or larger number
// becomes REQUESTED, so GetTeamMembers leaves out a member whose role is unknown here.
TeamMemberRole RoleOf(std::int32_t value) {
    return value >= 0 && value <= static_cast<int>(TeamMemberRole::LEADER) ? static_cast<TeamMemberRole>(value)
                                                                           : TeamMemberRole::REQUESTED;
}

void LogError(std::string_view tag, std::string_view what, const std::exception& error) {
    PublisherServices::Diagnostics().Error(tag, fmt::format("{}{}", what, error.what()));
}

}  // namespace

std::shared_ptr<TeamMember> TeamMember::FromServerModel(const TeamMemberResponse& serverModel) {
    auto member = std::make_shared<TeamMember>();
    const PlayerInfo profile = serverModel.PlayerInfo ? *serverModel.PlayerInfo : PlayerInfo{};
    member->id = serverModel.SocialId;
    member->name = profile.PlayerName;
    member->score = serverModel.Score;
    member->helps = serverModel.Helps;
    member->role = RoleOf(serverModel.Role);
    member->badge = profile.Badge;
    member->profilePicture = profile.ProfilePicture;
    member->status = profile.Status;
    member->level = profile.Level;
    member->isOnline = profile.IsOnline;
    member->lastSeen = profile.LastSeen;
    // Without stats in the record the list stays empty, and GetStatValue then gives 0.
    if (serverModel.Stats) member->stats = *serverModel.Stats;
    return member;
}

// Builds a new Player on each call, so changing it does not touch the member. Score, helps, role,
// online state, last-seen time and stats are not carried over.
std::shared_ptr<Player> TeamMember::GetProfile() const {
    auto player = std::make_shared<Player>();
    player->playerName = name;
    player->socialId = id;
    player->badge = badge;
    player->profilePicture = profilePicture;
    player->status = status;
    player->level = level;
    return player;
}

// The result points into `stats` and must not be used after that vector changes. With duplicate
// ids the first entry wins.
const MemberStat* TeamMember::GetStat(const std::string& statMetaId) const {
    if (statMetaId.empty()) return nullptr;
    for (const MemberStat& stat : stats) {
        if (stat.StatMetaId == statMetaId) return &stat;
    }
    return nullptr;
}

std::int64_t TeamMember::GetStatValue(const std::string& statMetaId) const {
    const MemberStat* stat = GetStat(statMetaId);
    // A missing stat and a stored zero both read as 0; use GetStat to tell them apart.
    return stat ? stat->Value : 0;
}

// The result is the only sign of a refusal, since the exception ends here in the log.
Task<bool> TeamMember::PromoteMemberAsync() {
    try {
        co_await TeamService::PromoteMemberAsync(id);
        co_return true;
    } catch (const TeamOperationException& error) {
        LogError("TeamMember", "Failed to promote member: ", error);
    }
    co_return false;
}

Task<bool> TeamMember::DemoteMemberAsync() {
    try {
        co_await TeamService::DemoteMemberAsync(id);
        co_return true;
    } catch (const TeamOperationException& error) {
        LogError("TeamMember", "Failed to demote member: ", error);
    }
    co_return false;
}

std::vector<std::shared_ptr<TeamMember>> Team::GetTeamMembers() const {
    std::vector<std::shared_ptr<TeamMember>> proper;
    if (!members) return proper;
    for (const auto& member : *members) {
        // Null entries are skipped, so callers may dereference each pointer in the result.
        if (member && IsProperMember(member->role)) proper.push_back(member);
    }
    return proper;
}

bool Team::IsMember() const {
    const std::string& self = Social::Instance().Internal().GetPlayer()->socialId;
    // Without this check, a player who has no social id yet would match a member whose id is
    // empty.
    if (self.empty()) return false;
    return std::ranges::any_of(GetTeamMembers(), [&](const auto& member) { return member->id == self; });
}

const Objective* Team::GetStat(const std::string& statMetaId) const {
    // Both the stat record and its objective list may be null, and either case counts as not
    // found.
    if (!TeamStat || !TeamStat->CurrentObjectives || statMetaId.empty()) return nullptr;
    for (const Objective& objective : *TeamStat->CurrentObjectives) {
        if (objective.Id == statMetaId) return &objective;
    }
    return nullptr;
}

std::int64_t Team::GetStatValue(const std::string& statMetaId) const {
    // As with members, an absent objective reads as 0.
    const Objective* objective = GetStat(statMetaId);
    return objective ? objective->Value : 0;
}

Task<> Team::JoinAsync() {
    try {
        const std::shared_ptr<TeamResponse> joined = co_await TeamService::JoinTeamAsync(id);
        // Reached only when the join did not throw, so a refused join leaves this team's fields as
        // they were.
        TeamService::UpdateFromResponse(*joined, *this);
    } catch (const TeamOperationException& error) {
        LogError("Team", "Failed to join team: ", error);
    }
}

Task<> Team::LeaveAsync() {
    try {
        // Takes no team id, and the local member list is not touched afterwards.
        co_await TeamService::LeaveTeamAsync();
    } catch (const TeamOperationException& error) {
        LogError("Team", "Failed to leave team: ", error);
    }
}

// The strings are taken by value so that the coroutine owns them while it is suspended; a
// reference could outlive the caller's temporary.
Task<> Team::UpdateTeamInfoAsync(std::string newName, std::int32_t newRequiredLevel, TeamType teamType,
                                 std::string newDescription, std::int32_t newBadgeId, std::int32_t newCapacity) {
    // The service takes the capacity before the required level, the reverse of this method's
    // order. Both are integers, so the compiler would not notice a swap.
    const std::shared_ptr<TeamResponse> updated = co_await TeamService::UpdateTeamAsync(
        newName, newCapacity, newRequiredLevel, static_cast<int>(teamType), newDescription, newBadgeId);
    // Checked before the copy, so an empty answer fails with the same exception type as a refusal
    // and leaves the team unchanged.
    if (!updated) throw TeamOperationException("The answer holds no team");
    TeamService::UpdateFromResponse(*updated, *this);
}

Task<> Team::KickMemberAsync(std::shared_ptr<TeamMember> member) {
    // A null member is a caller's error: it is thrown outside the try block and is not logged
    // here.
    if (!member) throw std::invalid_argument("No member to kick");
    try {
        co_await TeamService::KickMemberAsync(member->id);
    } catch (const TeamOperationException& error) {
        LogError("Team", "Failed to kick member: ", error);
    }
}

Task<std::vector<std::shared_ptr<TeamMember>>> Team::GetJoinRequestsAsync() {
    try {
        co_return co_await TeamService::GetJoinRequestsAsync();
    } catch (const TeamOperationException& error) {
        LogError("Team", "Failed to get join requests: ", error);
    }
    // After a failure the caller gets an empty list, which looks the same as having no requests.
    co_return std::vector<std::shared_ptr<TeamMember>>{};
}

Task<> Team::AcceptJoinRequestAsync(std::string requestingSocialId) {
    try {
        // The accepted player is not added to `members` here; that takes a fresh copy of the team.
        co_await TeamService::AcceptJoinRequestAsync(requestingSocialId);
    } catch (const TeamOperationException& error) {
        LogError("Team", "Failed to accept join request: ", error);
    }
}

Task<> Team::RejectJoinRequestAsync(std::string requestingSocialId) {
    try {
        co_await TeamService::RejectJoinRequestAsync(requestingSocialId);
    } catch (const TeamOperationException& error) {
        LogError("Team", "Failed to reject join request: ", error);
    }
}

Task<> Team::IncrementStatAsync(std::int32_t incrementValue, std::string statId) {
    try {
        // GetStatValue keeps giving the old number afterwards, because TeamStat is not updated
        // here.
        co_await TeamService::IncrementStatAsync(incrementValue, statId);
    } catch (const TeamOperationException& error) {
        LogError("Team", "Error incrementing objective: ", error);
    }
}

Task<> Team::UpdateStatAsync(std::string statMetaId, StatOp op, std::int64_t val) {
    try {
        co_await TeamService::UpdateTeamStatAsync(statMetaId, op, val);
    } catch (const TeamOperationException& error) {
        LogError("Team", "Error updating team stat: ", error);
    }
}

}  // namespace zarv::inline QuillmorSocial
