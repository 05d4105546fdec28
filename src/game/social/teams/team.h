#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/task.h"
#include "game/social/core/player.h"
#include "game/social/teams/team_records.h"

namespace zarv::inline QuillmorSocial {

/// A member of a team as the last answer showed them, or a player asking to join (role REQUESTED).
class TeamMember {
public:
    std::string id;  ///< The player's social id.
    std::string name;
    std::int32_t score = 0;
    std::int32_t helps = 0;
    TeamMemberRole role = TeamMemberRole::REQUESTED;
    std::int32_t badge = 0;
    std::string profilePicture;
    std::int32_t status = 0;
    std::int64_t level = 0;
    bool isOnline = false;
    std::int64_t lastSeen = 0;
    std::vector<MemberStat> stats;

    /// A record without a profile gives a member with the profile's defaults.
    static std::shared_ptr<TeamMember> FromServerModel(const TeamMemberResponse& serverModel);
    std::shared_ptr<Player> GetProfile() const;
    const MemberStat* GetStat(const std::string& statMetaId) const;
    std::int64_t GetStatValue(const std::string& statMetaId) const;

    /// True when the server took it; the role here stays as it was until the team is fetched again.
    Task<bool> PromoteMemberAsync();
    Task<bool> DemoteMemberAsync();
};

/// A team as the last answer showed it. The operations other than `JoinAsync` act on the team the server holds
/// for the current player. Whoever starts an operation keeps the team alive until it ends.
class Team {
public:
    static constexpr std::int32_t kDefaultCapacity = 50;

    std::string id;
    std::string name;
    std::int32_t capacity = kDefaultCapacity;
    std::int32_t size = 0;
    std::string description;
    std::int32_t teamScore = 0;
    std::int32_t requiredLevel = 0;
    TeamType type = TeamType::OPEN;
    std::int32_t badgeId = 0;
    /// Null on a team that no answer filled.
    std::shared_ptr<std::vector<std::shared_ptr<TeamMember>>> members;
    std::int32_t count = 0;  ///< Members online.
    std::string country;
    std::shared_ptr<Model::TeamStat> TeamStat;

    /// The members proper, join requests left out; empty on a team without a member list.
    std::vector<std::shared_ptr<TeamMember>> GetTeamMembers() const;
    bool IsMember() const;
    const Objective* GetStat(const std::string& statMetaId) const;
    std::int64_t GetStatValue(const std::string& statMetaId) const;

    // A refused request is logged and ends quietly, except for the settings' update, which fails.
    Task<> JoinAsync();
    Task<> LeaveAsync();
    Task<> UpdateTeamInfoAsync(std::string name, std::int32_t requiredLevel, TeamType teamType, std::string description,
                               std::int32_t badgeId, std::int32_t capacity = 0);
    Task<> KickMemberAsync(std::shared_ptr<TeamMember> member);
    Task<std::vector<std::shared_ptr<TeamMember>>> GetJoinRequestsAsync();
    Task<> AcceptJoinRequestAsync(std::string requestingSocialId);
    Task<> RejectJoinRequestAsync(std::string requestingSocialId);
    Task<> IncrementStatAsync(std::int32_t incrementValue, std::string statId);
    Task<> UpdateStatAsync(std::string statMetaId, StatOp op, std::int64_t val);
};

}  // namespace zarv::inline QuillmorSocial
