#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/social/boards/generic_caching_system.h"
#include "game/social/core/player.h"
#include "game/social/core/social_ops.h"

namespace zarv::inline QuillmorSocial::inline Model {

struct TeamInfo {
    std::string teamId;
    std::string teamName;

    void Describe(Fields& fields);
};

/// One entry of a board.
struct BoardPlayer {
    std::string playerName;
    std::string country;
    std::string socialId;
    std::string profilePicture;
    std::int32_t status = 0;
    std::int32_t badge = 0;
    std::int32_t score = 0;
    std::int32_t serverId = 0;
    std::shared_ptr<TeamInfo> teamInfo;

    void Describe(Fields& fields);

    /// The team, or a new empty one that is not kept.
    std::shared_ptr<TeamInfo> GetTeamInfo() const;
    /// Takes the player's public members; the score and the team stay.
    void FillBaseData(const Player& player);
    /// Takes the public members and the team; the score stays.
    void FillBaseData(const BoardPlayer& player);
    std::shared_ptr<BoardPlayer> Clone() const;
};

using BoardPlayerList = std::vector<std::shared_ptr<BoardPlayer>>;

}  // namespace zarv::inline QuillmorSocial::inline Model

namespace zarv::inline QuillmorSocial {

struct LeaderboardRecords {
    /// The board's next scheduled moment, Unix seconds; 0 for a board without schedule.
    std::int64_t next = 0;
    std::shared_ptr<BoardPlayerList> records;

    void Describe(Fields& fields);
};

/// A board's two rankings.
struct LeaderboardContainer {
    std::string country;
    std::shared_ptr<LeaderboardRecords> global;
    std::shared_ptr<LeaderboardRecords> local;

    void Describe(Fields& fields);
};

using LeaderboardContainerCache = GenericCachingSystem<LeaderboardContainer>;

struct BaseLeaderboardRequest : SocialBaseData {
    explicit BaseLeaderboardRequest(std::int32_t leaderboardId) : leaderboardId(leaderboardId) {}

    std::int32_t leaderboardId = 0;

    void Describe(Fields& fields);
};

struct LeaderboardRequest : BaseLeaderboardRequest {
    using BaseLeaderboardRequest::BaseLeaderboardRequest;
};

struct LeaderboardPlayerRequest : BaseLeaderboardRequest {
    LeaderboardPlayerRequest(std::int32_t leaderboardId, const BoardPlayer& player, std::string operation)
        : BaseLeaderboardRequest(leaderboardId), score(player.score), operation(std::move(operation)) {}

    std::int32_t score = 0;
    std::string operation;  ///< "set" or "incr".

    void Describe(Fields& fields);
};

/// The board's three requests. An error status reaches `onError` with the error body's message.
class LeaderboardOps : public SocialOps {
public:
    Task<> UpdateScore(const BoardPlayer& boardPlayer, std::int32_t leaderboardId, const std::string& operation,
                       std::int32_t score, NetworkManager::OnResponse<BoardPlayer> onResponse,
                       NetworkManager::OnError onError);
    Task<> GetScore(std::int32_t leaderboardId, NetworkManager::OnResponse<BoardPlayer> onResponse,
                    NetworkManager::OnError onError);
    Task<> GetLeaderboard(std::int32_t leaderboardId, NetworkManager::OnResponse<LeaderboardContainer> onResponse,
                          NetworkManager::OnError onError);
};

/// One server board: the own entry, the board kept in a cache that merges concurrent callers, and the own score.
class Leaderboard : public GenericResponseOps {
public:
    static constexpr int kCachingIntervalSeconds = 30;

    using OnEntry = std::function<void(std::shared_ptr<BoardPlayer>)>;
    using OnBoard = std::function<void(std::shared_ptr<LeaderboardContainer>)>;

    explicit Leaderboard(std::int32_t leaderboardId) : leaderboardId(leaderboardId) {}

    void Init(std::function<void()> onResponse, OnText onError);
    /// Only for a board without schedule.
    void SetScore(std::int32_t score, OnEntry onResponse, OnText onError);
    void AddScore(std::int32_t scoreToAdd, OnEntry onResponse, OnText onError);
    /// The board sorted by score, highest first, with the own entry brought up to date.
    void GetLeaderboard(OnBoard onResponse, OnText onError);

    std::int64_t GetNextUnixSeconds() const { return nextUnixSeconds; }
    std::shared_ptr<BoardPlayer> GetBoardPlayer();
    void RenewPlayerData();

    /// A new list by score, highest first; equal scores keep their order.
    static std::shared_ptr<BoardPlayerList> SortLeaderboard(const std::shared_ptr<BoardPlayerList>& list);
    /// Puts the own entry in place of its older self, unless the list's last entry scores higher.
    static std::shared_ptr<BoardPlayerList> UpdatePlayer(const std::shared_ptr<BoardPlayer>& player,
                                                         const std::shared_ptr<BoardPlayerList>& list);

private:
    void InitPlayer(std::function<void()> onResponse, OnText onError);
    void InitLeaderboardCache(std::function<void()> onInitialized);
    void RequestLeaderboardContainer(LeaderboardContainerCache::OnData onSuccess,
                                     LeaderboardContainerCache::OnError onError);
    void SortLeaderboardContainer(const std::shared_ptr<LeaderboardContainer>& container, const OnBoard& onResponse);
    /// Refuses an answer without a container or one of its rankings.
    static bool IsWhole(const std::shared_ptr<LeaderboardContainer>& container);

    LeaderboardOps ops;
    std::int32_t leaderboardId;
    std::unique_ptr<LeaderboardContainerCache> cache;
    std::shared_ptr<BoardPlayer> boardPlayer;
    bool isInitialized = false;
    std::int64_t nextUnixSeconds = 0;
    /// Ends with the board, so that a late answer finds it gone.
    std::shared_ptr<int> life = std::make_shared<int>();
};

}  // namespace zarv::inline QuillmorSocial
