#include "game/social/core/player.h"

#include "engine/core/fields.h"
#include "game/social/teams/team_service.h"

namespace zarv::inline QuillmorSocial::inline Model {

void Player::Describe(Fields& fields) {
    fields("player_name", playerName)("country", country)("social_id", socialId)("profile_picture", profilePicture)(
        "content", content)("status", status)("badge", badge)("level", level)("server_id", serverId)("team", team)(
        "stats", stats);
}

std::int64_t Player::GetStatValue(std::string_view statMetaId) const {
    if (!stats || statMetaId.empty()) return 0;
    for (const MemberStat& stat : *stats) {
        if (stat.StatMetaId == statMetaId) return stat.Value;
    }
    return 0;
}

Task<> Player::UpdateStatAsync(std::string statMetaId, StatOp op, std::int64_t val) {
    return TeamService::UpdatePlayerStatAsync(std::move(statMetaId), op, val);
}

void Player::FillBaseData(const Player& player) {
    playerName = player.playerName;
    country = player.country;
    socialId = player.socialId;
    profilePicture = player.profilePicture;
    content = player.content;
    status = player.status;
    badge = player.badge;
    level = player.level;
    serverId = player.serverId;
    team = player.team;
    stats = player.stats;
}

std::shared_ptr<Player> Player::Clone() const {
    auto copy = std::make_shared<Player>();
    copy->FillBaseData(*this);
    return copy;
}

PlayerUpdateRequest::PlayerUpdateRequest(const Player& player)
    : playerName(player.playerName),
      profilePicture(player.profilePicture),
      content(player.content),
      status(player.status),
      badge(player.badge),
      level(player.level) {}

void PlayerUpdateRequest::Describe(Fields& fields) {
    SocialBaseData::Describe(fields);
    fields("player_name", playerName)("profile_picture", profilePicture)("content", content)("status", status)(
        "badge", badge)("level", level);
}

}  // namespace zarv::inline QuillmorSocial::inline Model
