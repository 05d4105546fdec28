/*
 * Keeps the player's own entry for one server board and serves the board's rankings with that
 * entry worked in. Init comes first: it fetches the own entry, then builds the cache and loads the
 * board, and only then counts as initialized. GetLeaderboard takes the container from the cache,
 * works the own entry into both rankings and stores the sorted lists back in that same container.
 * Score changes go to the own entry at once and then to the server. The lists can hold the own
 * entry object itself, so a change to it can show in the cached board without a fetch.
 */
#include "game/social/boards/leaderboard.h"

#include <algorithm>

#include "engine/core/fields.h"
#include "game/social/core/social.h"
#include "platform/publisher/publisher_services.h"

namespace zarv::inline QuillmorSocial {

namespace {

constexpr std::string_view kTag = "Leaderboard";
constexpr std::string_view kCacheTag = "LeaderboardCache";

void LogError(std::string_view tag, std::string_view message) {
    PublisherServices::Diagnostics().Error(tag, message);
}

/// Fails with the error body's message, as the board's callers hear every other failure.
NetworkManager::OnFailedResponse ToError(NetworkManager::OnError onError) {
    return [onError = std::move(onError)](const FailedRequest& request) {
        if (onError) onError(SocialUtils::GetTournamentErrorResponse(request).Message);
    };
}

/// What a board entry shares with a player.
template <class From>
void CopyShared(BoardPlayer& to, const From& from) {
    // Score and team are left out on purpose of both callers: a refresh must not touch the score,
    // and the team is copied only from one entry to another.
    to.playerName = from.playerName;
    to.profilePicture = from.profilePicture;
    to.status = from.status;
    to.socialId = from.socialId;
    to.country = from.country;
    to.badge = from.badge;
    to.serverId = from.serverId;
}

}  // namespace

void TeamInfo::Describe(Fields& fields) {
    fields("team_id", teamId)("team_name", teamName);
}

void BoardPlayer::Describe(Fields& fields) {
    fields("player_name", playerName)("country", country)("social_id", socialId)("profile_picture", profilePicture)(
        "status", status)("badge", badge)("score", score)("server_id", serverId)("team_info", teamInfo);
}

std::shared_ptr<TeamInfo> BoardPlayer::GetTeamInfo() const {
    return teamInfo ? teamInfo : std::make_shared<TeamInfo>();
}

void BoardPlayer::FillBaseData(const Player& player) {
    CopyShared(*this, player);
}

void BoardPlayer::FillBaseData(const BoardPlayer& player) {
    CopyShared(*this, player);
    teamInfo = player.teamInfo;
}

std::shared_ptr<BoardPlayer> BoardPlayer::Clone() const {
    auto copy = std::make_shared<BoardPlayer>();
    // FillBaseData leaves the score out, so the next line has to add it. The team is copied as a
    // pointer: the clone and the original share one TeamInfo object.
    copy->FillBaseData(*this);
    copy->score = score;
    return copy;
}

void LeaderboardRecords::Describe(Fields& fields) {
    fields("next", next)("records", records);
}

void LeaderboardContainer::Describe(Fields& fields) {
    fields("country", country)("global", global)("local", local);
}

void BaseLeaderboardRequest::Describe(Fields& fields) {
    SocialBaseData::Describe(fields);
    fields("leaderboard_id", leaderboardId);
}

void LeaderboardPlayerRequest::Describe(Fields& fields) {
    // Each level adds its own fields after those of its base, so the body holds the shared request
    // fields, "leaderboard_id", "score" and "operation".
    BaseLeaderboardRequest::Describe(fields);
    fields("score", score)("operation", operation);
}

Task<> LeaderboardOps::UpdateScore(const BoardPlayer& boardPlayer, std::int32_t leaderboardId,
                                   const std::string& operation, std::int32_t score,
                                   NetworkManager::OnResponse<BoardPlayer> onResponse,
                                   NetworkManager::OnError onError) {
    LeaderboardPlayerRequest request(leaderboardId, boardPlayer, operation);
    // The constructor has taken the entry's whole score, which is wrong for "incr". When 5 is
    // added to 100, the entry already says 105, and this line makes the request carry 5.
    request.score = score;
    std::string address = Endpoints().PlayerScoreEp;
    // The endpoint must contain "{id}"; for board 7 those four characters become "7". Without them
    // find returns npos and replace throws std::out_of_range. The change is made to a copy, so the
    // next call finds the placeholder again.
    address.replace(address.find("{id}"), 4, std::to_string(leaderboardId));
    // onError is used for two arguments and must be copied: argument order is unspecified, so a
    // move into one could leave the other with an empty callback.
    return NetworkManager::Post<BoardPlayer>(std::move(address), PrepareBodyJson(request), std::move(onResponse),
                                             onError, 0, false, ToError(onError));
}

Task<> LeaderboardOps::GetScore(std::int32_t leaderboardId, NetworkManager::OnResponse<BoardPlayer> onResponse,
                                NetworkManager::OnError onError) {
    return NetworkManager::Post<BoardPlayer>(Endpoints().UserEp, PrepareBodyJson(LeaderboardRequest(leaderboardId)),
                                             std::move(onResponse), onError, 0, false, ToError(onError));
}

Task<> LeaderboardOps::GetLeaderboard(std::int32_t leaderboardId,
                                      NetworkManager::OnResponse<LeaderboardContainer> onResponse,
                                      NetworkManager::OnError onError) {
    return NetworkManager::Post<LeaderboardContainer>(Endpoints().BoardEp,
                                                      PrepareBodyJson(LeaderboardRequest(leaderboardId)),
                                                      std::move(onResponse), onError, 0, false, ToError(onError));
}

void Leaderboard::Init(std::function<void()> onResponse, OnText onError) {
    // After a completed start a further call is only logged, and neither callback runs.
    if (isInitialized) return LogError(kTag, "Multiple init requested");
    InitPlayer(std::move(onResponse), std::move(onError));
}

void Leaderboard::InitPlayer(std::function<void()> onResponse, OnText onError) {
    (void)Social::Instance().GetPlayer();
    // Uses `this` without a test of its own, because the answer handler below checks the life
    // token before it calls this. The own entry is stored before the cache is built, so while
    // there is no cache GetLeaderboard refuses, and once there is one the entry to sort in is
    // present.
    const auto onEntry = [this, onResponse](std::shared_ptr<BoardPlayer> entry) {
        boardPlayer = std::move(entry);
        InitLeaderboardCache([this, onResponse] {
            PublisherServices::Diagnostics().Info(kTag, "Global Leaderboard cached");
            // Set before the callback, so that onResponse can already call GetBoardPlayer or
            // GetLeaderboard; RenewPlayerData refuses while this is false.
            isInitialized = true;
            if (onResponse) onResponse();
        });
    };
    ops.GetScore(
           leaderboardId,
           [alive = std::weak_ptr<int>(life), onEntry, onError](const NetworkResponse<BoardPlayer>& response) {
               if (alive.expired()) return;
               // Without its own entry the board cannot be sorted: the start fails.
               HandleRecord<BoardPlayer>(
                   response, "The board answer holds no entry",
                   [onEntry](std::shared_ptr<BoardPlayer> entry) { onEntry(entry->Clone()); }, onError);
           },
           [alive = std::weak_ptr<int>(life), onError](const std::string& error) {
               if (!alive.expired() && onError) onError(error);
           })
        .Forget();
}

void Leaderboard::InitLeaderboardCache(std::function<void()> onInitialized) {
    const int interval =
        PublisherServices::Config().GetInt("social_lb_caching_interval_seconds", kCachingIntervalSeconds);
    // The callbacks given to this cache capture `this` without a life token. The board owns the
    // cache, and the cache has a token of its own: once it is destroyed with the board, late
    // answers are dropped before they reach those callbacks.
    cache = std::make_unique<LeaderboardContainerCache>(
        [this](LeaderboardContainerCache::OnData onSuccess, LeaderboardContainerCache::OnError onError) {
            RequestLeaderboardContainer(std::move(onSuccess), std::move(onError));
        },
        interval);
    cache->GetData(
        [this, onInitialized](std::shared_ptr<LeaderboardContainer> container) {
            nextUnixSeconds = container->global->next;
            onInitialized();
        },
        [](const std::string& error) {
            LogError(kTag, error);
            LogError(kCacheTag, error);
        });
}

bool Leaderboard::IsWhole(const std::shared_ptr<LeaderboardContainer>& container) {
    return container && container->global && container->local;
}

void Leaderboard::RequestLeaderboardContainer(LeaderboardContainerCache::OnData onSuccess,
                                              LeaderboardContainerCache::OnError onError) {
    ops.GetLeaderboard(
           leaderboardId,
           [onSuccess, onError](const NetworkResponse<LeaderboardContainer>& response) {
               HandleResponse<LeaderboardContainer>(
                   &response,
                   [onSuccess, onError](std::shared_ptr<LeaderboardContainer> container) {
                       // An answer without both rankings has to fail here, because the receivers
                       // read `global` and `local` unchecked. As a failure it is not stored
                       // either: the cache keeps its former value and time, and the next GetData
                       // that finds it stale fetches again. Both callbacks are lambdas made by the
                       // cache and never empty, so they are called untested.
                       if (!IsWhole(container)) return onError("The board answer lacks a ranking");
                       onSuccess(std::move(container));
                   },
                   onError);
           },
           onError)
        .Forget();
}

void Leaderboard::GetLeaderboard(OnBoard onResponse, OnText onError) {
    if (!cache) {
        constexpr std::string_view kNoCache = "Leaderboard caching system is not initialized.";
        if (onError) onError(std::string(kNoCache));
        return LogError(kTag, kNoCache);
    }
    // With an interval of 30, a board 20 seconds old is answered before this call returns; one 31
    // seconds old is fetched again and onResponse runs when the answer comes.
    cache->GetData(
        [this, onResponse](std::shared_ptr<LeaderboardContainer> container) {
            nextUnixSeconds = container->global->next;
            SortLeaderboardContainer(container, onResponse);
        },
        std::move(onError));
}

void Leaderboard::SortLeaderboardContainer(const std::shared_ptr<LeaderboardContainer>& container,
                                           const OnBoard& onResponse) {
    if (!boardPlayer) return LogError(kTag, "Board player is not initialized before sorting the leaderboard.");
    RenewPlayerData();
    for (LeaderboardRecords* ranking : {container->global.get(), container->local.get()}) {
        // UpdatePlayer gives back null for a null list, so a ranking without records gets an empty
        // one first. It then comes out with the own entry as its single record.
        if (!ranking->records) ranking->records = std::make_shared<BoardPlayerList>();
        // The outer sort is needed because UpdatePlayer can return early with the list as it came.
        // The result goes into the cached container, which callers share until the next fetch.
        ranking->records = SortLeaderboard(UpdatePlayer(boardPlayer, ranking->records));
    }
    if (onResponse) onResponse(container);
}

std::shared_ptr<BoardPlayerList> Leaderboard::UpdatePlayer(const std::shared_ptr<BoardPlayer>& player,
                                                           const std::shared_ptr<BoardPlayerList>& list) {
    if (!list) {
        LogError(kTag, "Update Player operation failed. Target list is null");
        return nullptr;
    }
    if (list->empty()) {
        list->push_back(player);
        return list;
    }
    // Relies on the last entry being the lowest. With scores 90, 70, 50 an own score of 40 leaves
    // the list as it is, while 95 goes on to replace the own older 70 and gives 95, 90, 50. An own
    // score of exactly 50 also goes on.
    if (list->back() && list->back()->score > player->score) return list;
    // Entries are matched by social id and null entries are passed over. Without a match nothing
    // is added; the list is only sorted.
    const auto same =
        std::ranges::find_if(*list, [&](const auto& each) { return each && each->socialId == player->socialId; });
    if (same != list->end()) *same = player;
    return SortLeaderboard(list);
}

std::shared_ptr<BoardPlayerList> Leaderboard::SortLeaderboard(const std::shared_ptr<BoardPlayerList>& list) {
    if (!list) return nullptr;
    auto sorted = std::make_shared<BoardPlayerList>(*list);
    // A null entry counts as score 0, so 10, null, 30 becomes 30, 10, null. Only the pointers are
    // copied: the new list shares its entries with the old one.
    std::ranges::stable_sort(*sorted,
                             [](const auto& a, const auto& b) { return (a ? a->score : 0) > (b ? b->score : 0); });
    return sorted;
}

void Leaderboard::RenewPlayerData() {
    if (!isInitialized || !boardPlayer) return LogError(kTag, "Leaderboard not initialized!");
    boardPlayer->FillBaseData(*Social::Instance().Internal().GetPlayer());
}

std::shared_ptr<BoardPlayer> Leaderboard::GetBoardPlayer() {
    if (!isInitialized || !boardPlayer) {
        LogError(kTag, "Leaderboard not initialized!");
        return nullptr;
    }
    RenewPlayerData();
    // Hands out a copy, so that a caller who changes its score does not alter the one that
    // SetScore and AddScore work on.
    return boardPlayer->Clone();
}

void Leaderboard::SetScore(std::int32_t score, OnEntry onResponse, OnText onError) {
    // nextUnixSeconds starts at 0 and follows the global ranking of the board last answered, so
    // the schedule is judged by that board and not by a new request.
    if (!boardPlayer || nextUnixSeconds != 0) {
        const std::string refusal =
            boardPlayer ? "Can not set score to scheduled tournament!" : "Board player not initialized!";
        if (onError) onError(refusal);
        return LogError(kTag, refusal);
    }
    // Changed before the request goes out, so a board read in the meantime already ranks by the
    // new score.
    boardPlayer->score = score;
    ops.UpdateScore(
           *boardPlayer, leaderboardId, "set", score,
           [this, alive = std::weak_ptr<int>(life), onResponse, onError](const NetworkResponse<BoardPlayer>& response) {
               if (alive.expired()) return;
               HandleResponse<BoardPlayer>(
                   &response,
                   [this, onResponse](std::shared_ptr<BoardPlayer>) {
                       // The entry in the answer is not used; the caller gets a copy of the local
                       // one as it stands when the answer arrives.
                       if (onResponse) onResponse(boardPlayer->Clone());
                   },
                   onError);
           },
           onError)
        .Forget();
}

void Leaderboard::AddScore(std::int32_t scoreToAdd, OnEntry onResponse, OnText onError) {
    if (!boardPlayer) {
        constexpr std::string_view kNoEntry = "Board player not initialized!";
        if (onError) onError(std::string(kNoEntry));
        return LogError(kTag, kNoEntry);
    }
    // The local entry takes the sum while the request carries only the increment: from 100, adding
    // 5 gives 105 here and sends 5. Unlike SetScore, this also works on a board with a schedule.
    boardPlayer->score += scoreToAdd;
    ops.UpdateScore(
           *boardPlayer, leaderboardId, "incr", scoreToAdd,
           [this, alive = std::weak_ptr<int>(life), onResponse, onError](const NetworkResponse<BoardPlayer>& response) {
               if (alive.expired()) return;
               HandleResponse<BoardPlayer>(
                   &response,
                   [this, onResponse](std::shared_ptr<BoardPlayer> answered) {
                       // The caller's copy carries the local sum. The score in the server's answer
                       // then becomes the kept one, and the next AddScore builds on it.
                       if (onResponse) onResponse(boardPlayer->Clone());
                       if (answered) boardPlayer->score = answered->score;
                   },
                   onError);
           },
           onError)
        .Forget();
}

}  // namespace zarv::inline QuillmorSocial
