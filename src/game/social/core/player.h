#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/task.h"
#include "game/social/core/social_base_data.h"
#include "game/social/teams/team_records.h"

namespace zarv::inline QuillmorSocial::inline Model {

/// The server's record of a player: the own one as stored, and others as looked up.
struct Player {
    std::string playerName;
    std::string country;
    std::string socialId;
    std::string profilePicture;
    std::string content;
    std::int32_t status = 0;
    std::int32_t badge = 0;
    std::int64_t level = 0;
    std::int32_t serverId = 0;
    std::shared_ptr<TeamResponse> team;
    std::shared_ptr<std::vector<MemberStat>> stats;

    void Describe(Fields& fields);

    /// The value of the first statistic with that key; 0 when there is none.
    std::int64_t GetStatValue(std::string_view statMetaId) const;
    /// Changes one of the own player's statistics at the server.
    static Task<> UpdateStatAsync(std::string statMetaId, StatOp op, std::int64_t val);
    /// Copies every member; the team and the statistics are shared, not copied.
    void FillBaseData(const Player& player);
    std::shared_ptr<Player> Clone() const;
};

/// Asks for the own player: the envelope alone.
struct PlayerRequest : SocialBaseData {};

/// What the player may change of their own record; the server is never sent the rest.
struct PlayerUpdateRequest : SocialBaseData {
    explicit PlayerUpdateRequest(const Player& player);

    std::string playerName;
    std::string profilePicture;
    std::string content;
    std::int32_t status = 0;
    std::int32_t badge = 0;
    std::int64_t level = 0;

    void Describe(Fields& fields);
};

/// Names of sort orders; nothing reads them yet.
struct Filter {
    static constexpr std::string_view ByDate = "date";
    static constexpr std::string_view ByName = "name";
};

}  // namespace zarv::inline QuillmorSocial::inline Model
