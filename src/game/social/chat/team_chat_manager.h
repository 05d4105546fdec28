#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "engine/core/event.h"
#include "engine/core/tracked.h"
#include "game/social/chat/chat_client.h"

namespace zarv::inline QuillmorSocial {

class TeamMember;

/// The chat of one team, on the channel "team_" and the team id of the shared chat connection. It joins the channel
/// (again after each reconnection), keeps the channel's messages in order and without duplicates, and turns the
/// client's events for the channel into its own. For a leader or co-leader the team's pending join requests show as
/// messages of their own, kept in step with the server. Failures reach the screens as `OnChatError`; only a
/// cancelled action or history request fails to its caller.
class TeamChatManager : public Tracked, public std::enable_shared_from_this<TeamChatManager> {
public:
    /// Game seconds that a history page may take to come.
    static constexpr double kHistoryTimeoutSeconds = 10;

    /// The chat of the player's current team, or null when they have none or it cannot be made. A chat made for
    /// another team before is disposed.
    static Task<std::shared_ptr<TeamChatManager>> GetCurrentTeamChatAsync();
    /// The current team chat, or null.
    static std::shared_ptr<TeamChatManager> Current();

    ~TeamChatManager() override;

    /// The most messages of the channel the chat keeps, join requests aside: past it, each new one lets the oldest
    /// go, as a deleted message. Older ones come back a page of history at a time.
    static constexpr std::size_t kKeptMessages = 1000;

    Event<std::shared_ptr<ChatMessage>> OnNewMessage;
    Event<std::shared_ptr<ChatMessage>> OnMessageUpdate;
    Event<std::shared_ptr<ChatMessage>> OnMessageDelete;
    Event<bool> OnChatAvailableStatusChanged;
    /// A title and a message, both for display.
    Event<std::string, std::string> OnChatError;

    /// A page of the channel's history and, for a leader or co-leader, the team's join requests after it.
    Task<std::vector<std::shared_ptr<ChatMessage>>> GetHistoryAsync(std::int32_t limit = 100,
                                                                    std::string fromMessageId = "",
                                                                    CancellationToken cancellationToken = {});

    Task<> SendTextMessageAsync(std::string text, CancellationToken cancellationToken = {});
    Task<> RequestHelpAsync(std::int32_t requested, CancellationToken cancellationToken = {});
    Task<> GrantRewardAsync(std::int32_t maxReceiver, std::string rewardId, CancellationToken cancellationToken = {});
    Task<> SendHelpAsync(std::string targetMessageId, CancellationToken cancellationToken = {});
    Task<> ClaimRewardAsync(std::string targetMessageId, CancellationToken cancellationToken = {});

    const std::vector<std::shared_ptr<ChatMessage>>& Messages() const { return _messages; }
    const std::string& TeamId() const { return _teamId; }
    const std::string& ChannelId() const { return _channelId; }
    /// The channel is joined on an open connection.
    bool IsInitialized() const { return _isInitialized; }
    bool IsDisposed() const { return _isDisposed; }

    /// The report pages' address in the configured environment.
    static std::string GetReportUrl();
    static std::map<std::string, std::string> ConvertData(std::string dataType, std::string value);
    static std::map<std::string, std::string> ConvertStringDataSingleLine(std::string value);

private:
    struct Action;

    explicit TeamChatManager(std::string teamId);

    static Task<std::shared_ptr<TeamChatManager>> GetTeamChatAsync(std::string teamId);
    Task<> InitializeChannelAsync();
    void Dispose();
    void SubscribeToEvents();
    void UnsubscribeFromEvents();
    Task<> SendAction(Action action, std::string payload, CancellationToken cancellationToken,
                      std::function<void()> effect);
    /// What an acknowledged help or claim does: remembers the message as marked, marks it if it is held and of that
    /// kind, and tells the screens.
    template <class Kind>
    std::function<void()> MarkAfterward(std::set<std::string>& marked, std::string messageId, void (Kind::*mark)());

    // What the shared connection and its client say.
    void HandleQuillmorStatusChanged(bool connected);
    void HandleConnectionStatusChanged(const ConnectionStatusEventArgs& status);
    void HandleChatClientError(const ErrorEventArgs& error);
    void HandleRequestDenied(const RequestDeniedEventArgs& denied);

    // The messages of the channel.
    void HandleMessageCreated(const MessageCreatedEventArgs& created);
    void HandleMessageUpdated(const MessageUpdatedEventArgs& updated);
    void HandleMessageDeleted(const MessageDeletedEventArgs& deleted);
    std::shared_ptr<ChatMessage> ConvertPayloadToChatMessage(const MessageContentPayload& payload) const;
    std::shared_ptr<ChatMessage> FindMessage(const std::string& id) const;
    /// Sorts `_messages`: join requests after every other message, each group by id.
    void SortJoinRequests();
    /// Lets the oldest messages go past `kKeptMessages`; `_messages` must be sorted.
    void KeepNewest();
    void MarkFromLocalSets(ChatMessage& message) const;
    static std::shared_ptr<ChatMessage> MakeJoinRequestMessage(const TeamMember& requester, bool withPicture);
    Task<std::vector<std::shared_ptr<ChatMessage>>> GetJoinRequestsInParallel();
    void RefreshJoinRequests() { RefreshJoinRequestsAsync().Forget(); }
    Task<> RefreshJoinRequestsAsync();

    std::string _teamId;
    std::string _socialId;
    std::string _channelId;
    std::string _chatContextKey;
    std::vector<std::shared_ptr<ChatMessage>> _messages;
    std::set<std::string> _helpedMessageIds;
    std::set<std::string> _claimedMessageIds;
    bool _isInitialized = false;
    bool _isLoadingHistory = false;
    bool _isInitializingChannel = false;
    bool _isDisposed = false;
    /// The client this chat listens to, so that it leaves the same one while it lasts.
    Ref<ChatClient> _client;
};

}  // namespace zarv::inline QuillmorSocial
