// The message side of the team chat: what the service sends becomes the chat's own messages, kept once each and in
// order, with the team's join requests beside them for those who may answer them.

#include <algorithm>

#include "engine/async/wait.h"
#include "engine/core/guid.h"
#include "engine/core/json.h"
#include "engine/core/strings.h"
#include "game/social/chat/quillmor_chat.h"
#include "game/social/chat/team_chat_manager.h"
#include "game/social/teams/team_manager.h"
#include "platform/publisher/publisher_services.h"

namespace zarv::inline QuillmorSocial {

namespace {

constexpr std::string_view kTag = "TeamChatManager";
/// 1 January 1970 in ticks of 100 ns since 1 January of the year 1.
constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

void Info(std::string_view filter, const std::string& message) {
    PublisherServices::Diagnostics().Info(filter, message);
}

void Error(std::string_view filter, const std::string& message) {
    PublisherServices::Diagnostics().Error(filter, message, false);
}

// The clock's value is multiplied by 10,000 because a millisecond holds that many ticks of 100 ns:
// a timestamp of 1,500 adds 15,000,000 ticks to the epoch.
std::int64_t UtcTicks() {
    return kUnixEpochTicks + PublisherServices::Times().Timestamp() * 10'000;
}

// Messages from these two ids show the id itself as the sender's name, whatever name the payload
// carries.
bool IsServiceSender(const std::string& id) {
    return id == "dashboard-admin" || id == "system-admin";
}

// A template because the accept, reject, kick and role messages carry the same six fields, which
// are copied here by name.
template <class Message>
void CopyPair(Message& message, const PersonPairData& data) {
    message.SocialId = data.SocialId;
    message.PlayerName = data.PlayerName;
    message.ProfilePicture = data.ProfilePicture;
    message.TargetSocialId = data.TargetSocialId;
    message.TargetPlayerName = data.TargetPlayerName;
    message.TargetProfilePicture = data.TargetProfilePicture;
}

// False for a player who is not in the member list, which includes an empty `socialId` that
// matches no member. The join request lookups ask this before they fetch anything.
bool MayAnswerJoinRequests(const Team& team, const std::string& socialId) {
    const auto members = team.GetTeamMembers();
    const auto self = std::ranges::find_if(members, [&](const auto& member) { return member->id == socialId; });
    return self != members.end() &&
           ((*self)->role == TeamMemberRole::COLEADER || (*self)->role == TeamMemberRole::LEADER);
}

// Null for any other kind of message. The pointer is borrowed, so it is good only while a
// `shared_ptr` to the message is held.
const JoinRequestMessage* AsJoinRequest(const std::shared_ptr<ChatMessage>& message) {
    return dynamic_cast<const JoinRequestMessage*>(message.get());
}

}  // namespace

// Builds a new message from a payload, or returns null when the kind is unknown, when the part
// belonging to the kind is missing, or when something throws. Callers skip a null, so one bad
// payload costs only itself. Each call makes a fresh object, even for an id already held; finding
// duplicates is left to the callers.
std::shared_ptr<ChatMessage> TeamChatManager::ConvertPayloadToChatMessage(const MessageContentPayload& payload) const {
    try {
        // Lower case makes the kinds match in any spelling: "Help_Request" is handled as
        // "help_request".
        const std::string kind = ToLower(payload.PayloadType);
        const MessagePayload* body = payload.SpecificPayload.get();
        if (!body) return nullptr;
        std::shared_ptr<ChatMessage> message;
        if (kind == "text") {
            // The kind and the filled part come separately in the payload, so each branch checks
            // its own part before reading it.
            if (!body->TextMessage) return nullptr;
            auto text = std::make_shared<TextMessage>();
            text->Text = *body->TextMessage;
            message = text;
        } else if (kind == "help_request") {
            if (!body->HelpRequest) return nullptr;
            auto help = std::make_shared<HelpMessage>(body->HelpRequest->Requested);
            help->Received = body->HelpRequest->Received;
            help->Senders = body->HelpRequest->Senders;
            message = help;
        } else if (kind == "reward") {
            if (!body->Reward) return nullptr;
            auto reward = std::make_shared<RewardMessage>();
            reward->RewardId = body->Reward->RewardId;
            reward->MaxReceiver = body->Reward->MaxReceiver;
            reward->Receivers = body->Reward->Receivers;
            message = reward;
        } else if (kind == "join_request") {
            if (!body->JoinRequest) return nullptr;
            auto request = std::make_shared<JoinRequestMessage>();
            request->RequestingSocialId = body->JoinRequest->SocialId;
            request->RequestingPlayerName = body->JoinRequest->PlayerName;
            request->RequestingProfilePicture = body->JoinRequest->ProfilePicture;
            message = request;
        } else if (kind == "join_accept") {
            if (!body->JoinAccept) return nullptr;
            auto accept = std::make_shared<JoinAcceptMessage>();
            CopyPair(*accept, *body->JoinAccept);
            message = accept;
        } else if (kind == "join_reject") {
            if (!body->JoinReject) return nullptr;
            auto reject = std::make_shared<JoinRejectMessage>();
            CopyPair(*reject, *body->JoinReject);
            message = reject;
        } else if (kind == "kick") {
            if (!body->Kick) return nullptr;
            auto kick = std::make_shared<KickMessage>();
            CopyPair(*kick, *body->Kick);
            message = kick;
        } else if (kind == "member_left") {
            if (!body->MemberLeft) return nullptr;
            auto left = std::make_shared<MemberLeftMessage>();
            left->SocialId = body->MemberLeft->SocialId;
            left->PlayerName = body->MemberLeft->PlayerName;
            left->ProfilePicture = body->MemberLeft->ProfilePicture;
            left->TeamId = body->MemberLeft->TeamId;
            message = left;
        } else if (kind == "member_role_updated") {
            if (!body->MemberRoleUpdated) return nullptr;
            auto role = std::make_shared<MemberRoleUpdatedMessage>();
            CopyPair(*role, *body->MemberRoleUpdated);
            role->TeamId = body->MemberRoleUpdated->TeamId;
            role->OldRole = body->MemberRoleUpdated->OldRole;
            role->NewRole = body->MemberRoleUpdated->NewRole;
            message = role;
        } else {
            return nullptr;
        }
        // From here on the fields are common to all kinds. The channel is this chat's own, as the
        // callers have already compared it with the event's.
        message->ID = payload.Id;
        message->Channel = _channelId;
        message->CreatedAt = payload.CreatedAt;
        message->UpdatedAt = payload.UpdatedAt;
        message->Sender = std::make_shared<TeamMember>();
        message->Sender->id = payload.SenderId;
        message->Sender->profilePicture = payload.SenderProfilePicture;
        if (IsServiceSender(payload.SenderId)) {
            message->Sender->name = payload.SenderId;
        } else {
            message->Sender->name = payload.SenderName.empty() ? "Unknown" : payload.SenderName;
        }
        // The object is new and knows nothing of what this player did. Without this, an update to
        // a message already helped or claimed would show it as open again.
        MarkFromLocalSets(*message);
        return message;
    } catch (const std::exception& error) {
        Error(_chatContextKey, std::string("Error converting payload to chat message: ") + error.what());
        return nullptr;
    }
}

// Each set applies to its own kind only: an id in `_helpedMessageIds` does nothing to a message
// that is not a `HelpMessage`.
void TeamChatManager::MarkFromLocalSets(ChatMessage& message) const {
    if (auto* help = dynamic_cast<HelpMessage*>(&message); help && _helpedMessageIds.contains(message.ID)) help->Help();
    if (auto* reward = dynamic_cast<RewardMessage*>(&message); reward && _claimedMessageIds.contains(message.ID))
        reward->Claim();
}

// A linear search by exact id, which works in any order of `_messages`; that matters because
// messages are appended before they are sorted.
std::shared_ptr<ChatMessage> TeamChatManager::FindMessage(const std::string& id) const {
    const auto found = std::ranges::find_if(_messages, [&](const auto& message) { return message->ID == id; });
    return found == _messages.end() ? nullptr : *found;
}

// Ids are compared as text, so "10" comes before "9": the order is one of age only as far as the
// ids grow as text. `KeepNewest` relies on this order to find the oldest at the front.
void TeamChatManager::SortJoinRequests() {
    std::ranges::stable_sort(_messages, [](const auto& left, const auto& right) {
        const bool leftAsks = AsJoinRequest(left) != nullptr;
        const bool rightAsks = AsJoinRequest(right) != nullptr;
        // With exactly one join request in the pair, this is true when it is on the right, so the
        // other message goes first.
        if (leftAsks != rightAsks) return rightAsks;
        return left->ID < right->ID;
    });
}

// Makes a message for a pending request out of the team's own list, without a payload from the
// channel. It is not stored here; the callers add it to `_messages`.
std::shared_ptr<ChatMessage> TeamChatManager::MakeJoinRequestMessage(const TeamMember& requester, bool withPicture) {
    auto message = std::make_shared<JoinRequestMessage>();
    // For requester "p7" the id is "join_request_p7_" and the current ticks. As the time is part
    // of it, requests must be matched by `RequestingSocialId` and not by id.
    message->ID = fmt::format("join_request_{}_{}", requester.id, UtcTicks());
    message->RequestingSocialId = requester.id;
    message->RequestingPlayerName = requester.name;
    message->RequestingProfilePicture = requester.profilePicture;
    message->CreatedAt = UtcTicks();
    message->UpdatedAt = UtcTicks();
    message->Sender = std::make_shared<TeamMember>();
    message->Sender->id = requester.id;
    message->Sender->name = requester.name;
    // Affects the sender's picture only; `RequestingProfilePicture` is filled in either case.
    if (withPicture) message->Sender->profilePicture = requester.profilePicture;
    return message;
}

// Join requests are not counted and never dropped. With 1,002 other messages and 3 requests, the
// two oldest messages go and 1,003 entries remain.
void TeamChatManager::KeepNewest() {
    auto said = static_cast<std::size_t>(
        std::ranges::count_if(_messages, [](const auto& each) { return AsJoinRequest(each) == nullptr; }));
    // Sorted, the oldest of what was said comes first and the join requests last.
    while (said > kKeptMessages) {
        // Held in a pointer of its own, because erasing gives up the list's reference while
        // listeners still need the message.
        const std::shared_ptr<ChatMessage> oldest = _messages.front();
        _messages.erase(_messages.begin());
        --said;
        OnMessageDelete.Invoke(oldest);
    }
}

// Takes in a new message once, tells the screens, and passes changes of membership on to
// `TeamService`. Listeners of `OnNewMessage` are called before the sort, so during the event the
// new message stands at the end of `Messages()`.
void TeamChatManager::HandleMessageCreated(const MessageCreatedEventArgs& created) {
    if (created.ChannelId != _channelId) return;
    try {
        const std::shared_ptr<ChatMessage> message = ConvertPayloadToChatMessage(created.Message);
        // A message delivered twice stops here, so neither the screens nor `TeamService` hear of
        // it again.
        if (!message || FindMessage(message->ID)) return;
        const auto add = [&] {
            _messages.push_back(message);
            OnNewMessage.Invoke(message);
        };
        switch (message->Type) {
            case ChatMessageType::JOIN_ACCEPT: {
                add();
                // An accepted request is no longer pending; the refresh removes its message. It
                // runs on its own and is not waited for.
                RefreshJoinRequests();
                auto accept = std::static_pointer_cast<JoinAcceptMessage>(message);
                // The player's own joining is not announced as another member's.
                if (accept->TargetSocialId != _socialId) TeamService::TriggerMemberJoined(accept);
                break;
            }
            case ChatMessageType::JOIN_REJECT:
                add();
                RefreshJoinRequests();
                break;
            // The payload itself is not added. The refresh reads the pending list from the team
            // instead, which keeps one entry per player; the payload's id could not be matched
            // with the ids made for those entries.
            case ChatMessageType::JOIN_REQUEST: RefreshJoinRequests(); break;
            case ChatMessageType::MEMBER_LEFT:
                add();
                TeamService::TriggerMemberLeft(std::static_pointer_cast<MemberLeftMessage>(message));
                break;
            case ChatMessageType::MEMBER_ROLE_UPDATED:
                add();
                TeamService::TriggerMemberRoleUpdated(std::static_pointer_cast<MemberRoleUpdatedMessage>(message));
                break;
            default: add(); break;
        }
        SortJoinRequests();
        // Must follow the sort, as it drops from the front.
        KeepNewest();
    } catch (const std::exception& error) {
        Error(_chatContextKey, std::string("Error handling message created: ") + error.what());
    }
}

// Replaces a held message with a newly built one, or takes in one not held yet. Whoever kept the
// old pointer keeps the old content, so screens should take the message given with the event.
void TeamChatManager::HandleMessageUpdated(const MessageUpdatedEventArgs& updated) {
    if (updated.ChannelId != _channelId) return;
    try {
        Info(_chatContextKey, "Message updated: " + updated.Message.Id);
        const std::shared_ptr<ChatMessage> message = ConvertPayloadToChatMessage(updated.Message);
        if (!message) return;
        const auto known = std::ranges::find_if(_messages, [&](const auto& each) { return each->ID == message->ID; });
        if (known != _messages.end()) {
            *known = message;
        } else {
            _messages.push_back(message);
            std::ranges::stable_sort(_messages,
                                     [](const auto& left, const auto& right) { return left->ID < right->ID; });
        }
        // The list is already changed at this point; the switch decides only who is told. Kicks,
        // departures and role changes are replaced without an event.
        switch (message->Type) {
            case ChatMessageType::JOIN_REQUEST: RefreshJoinRequests(); break;
            case ChatMessageType::KICK:
            case ChatMessageType::MEMBER_LEFT:
            case ChatMessageType::MEMBER_ROLE_UPDATED: break;
            default: OnMessageUpdate.Invoke(message); break;
        }
    } catch (const std::exception& error) {
        Error(_chatContextKey, std::string("Error handling message updated: ") + error.what());
    }
}

void TeamChatManager::HandleMessageDeleted(const MessageDeletedEventArgs& deleted) {
    if (deleted.ChannelId != _channelId) return;
    try {
        Info(_chatContextKey, "Message deleted: " + deleted.DeletionInfo.Id);
        if (deleted.DeletionInfo.Id.empty()) return;
        const auto found =
            std::ranges::find_if(_messages, [&](const auto& each) { return each->ID == deleted.DeletionInfo.Id; });
        // An id that is not held is ignored without an event, for example that of a message
        // `KeepNewest` has already let go.
        if (found == _messages.end()) return;
        // Copied before the erase, which invalidates the iterator and may drop the last reference.
        const std::shared_ptr<ChatMessage> removed = *found;
        _messages.erase(found);
        OnMessageDelete.Invoke(removed);
    } catch (const std::exception& error) {
        Error(_chatContextKey, std::string("Error handling message deleted: ") + error.what());
    }
}

// Sends a request, then waits for the answer to come as a `HistoryReceived` event, since the send
// does not return the page. The page is merged into `_messages` and also returned with the join
// requests at its end. Cancellation and the time limit both throw `Cancelled`; any other failure
// is reported through `OnChatError` and gives an empty list.
Task<std::vector<std::shared_ptr<ChatMessage>>> TeamChatManager::GetHistoryAsync(std::int32_t limit,
                                                                                 std::string fromMessageId,
                                                                                 CancellationToken cancellationToken) {
    using Messages = std::vector<std::shared_ptr<ChatMessage>>;
    if (!_isInitialized || QuillmorChat::ConnectionState() != WebSocketState::Open) {
        OnChatError.Invoke("Connection Error", "Not connected to chat");
        co_return Messages{};
    }
    // Only one request runs at a time. A second call gets an empty list at once and no error, so
    // an empty result does not prove that the history has ended.
    if (_isLoadingHistory) co_return Messages{};
    _isLoadingHistory = true;
    struct Reply {
        Messages messages;
        bool done = false;
        std::exception_ptr error;
    };
    // Shared by this coroutine, the event handler and the wait's condition, so it lives as long as
    // any of them.
    auto reply = std::make_shared<Reply>();
    ChatClient* client = QuillmorChat::Client();
    // The reply handler lives with this owner and leaves the event however the request ends.
    auto owner = std::make_unique<Tracked>();
    // Declared after `owner` and therefore destroyed before it: the handler is removed while the
    // owner it is registered under still exists. The client is held by a `Ref` and checked, as it
    // may be gone by then.
    struct End {
        TeamChatManager& chat;
        Ref<ChatClient> client;
        const Tracked* owner;
        ~End() {
            chat._isLoadingHistory = false;
            if (client) client->HistoryReceived.RemoveAll(owner);
        }
    } end{*this, client, owner.get()};
    // Added before the request is sent, so that an answer cannot slip by. The first history for
    // this channel settles the request, and `done` shuts out later ones.
    client->HistoryReceived.Add(owner.get(), [this, reply](const HistoryReceivedEventArgs& history) {
        if (history.ChannelId != _channelId || reply->done) return;
        try {
            for (const MessageContentPayload& payload : history.History.Messages) {
                // Join requests come from the team's list instead, which knows which ones are
                // still pending; a page may hold some that were answered long ago.
                if (ToLower(payload.PayloadType) == "join_request") continue;
                if (auto message = ConvertPayloadToChatMessage(payload)) reply->messages.push_back(std::move(message));
            }
        } catch (...) {
            // Kept and thrown again in the waiting coroutine, so the failure is reported there.
            // `done` is set in this case too, or the wait would run to its limit.
            reply->error = std::current_exception();
        }
        reply->done = true;
    });
    const std::string requestId = Guid::NewGuid().ToString();
    // Created before the request goes out and awaited only after the page has come, so that the
    // two lookups can overlap.
    const Task<Messages> joinRequests = GetJoinRequestsInParallel();
    try {
        co_await client->SendMessageAsync(_channelId, "history_requested",
                                          ToJson(HistoryRequestedPayload{fromMessageId, limit, requestId}), false);
        // Joins the caller's token and the limit of 10 game seconds into one, so either of them
        // ends the wait.
        CancellationSource bound = CancellationSource::Linked({cancellationToken});
        bound.CancelAfter(static_cast<float>(kHistoryTimeoutSeconds), Clock::Scaled);
        try {
            co_await Until([reply] { return reply->done; }, bound.Token());
        } catch (const Cancelled&) {
            Info(kTag, "History request timed out");
            Info(kTag, "History request canceled: The operation was canceled.");
            throw;
        }
        // The page has arrived, so the limit covers the wait for it and not the join requests
        // awaited below.
        bound.Cancel();
        if (reply->error) std::rethrow_exception(reply->error);
        const Messages requests = co_await joinRequests;
        reply->messages.insert(reply->messages.end(), requests.begin(), requests.end());
        for (std::shared_ptr<ChatMessage>& message : reply->messages) {
            // A message already held keeps its object and place in `_messages`, so overlapping
            // pages add no duplicates.
            if (FindMessage(message->ID)) continue;
            // A join request gets a new id with every fetch: one already shown for the same player stays as it is.
            if (const auto* asking = AsJoinRequest(message)) {
                const auto shown = std::ranges::find_if(_messages, [&](const auto& each) {
                    const auto* listed = AsJoinRequest(each);
                    return listed && listed->RequestingSocialId == asking->RequestingSocialId;
                });
                if (shown != _messages.end()) {
                    // The reference puts the message already shown into the returned page as well,
                    // so the caller gets the same object that the screens have.
                    message = *shown;
                    continue;
                }
            }
            // Converted messages were marked once already. This second look catches a help or
            // claim acknowledged while the join requests were awaited.
            MarkFromLocalSets(*message);
            _messages.push_back(message);
        }
        // Older pages are appended after newer messages, so the sort is what puts them in front.
        // `KeepNewest` is not called here, or it would drop the page just fetched from a full
        // list.
        SortJoinRequests();
        co_return reply->messages;
    } catch (const Cancelled&) {
        // Passed on ahead of the general handler, so a cancelled request is not shown as a history
        // error.
        throw;
    } catch (const std::exception& error) {
        OnChatError.Invoke("History Error", std::string("Failed to get message history: ") + error.what());
    }
    co_return Messages{};
}

// Gives an empty list when the player may not answer requests and also when the lookup fails. The
// failure is logged only, so the history page is still delivered without them.
Task<std::vector<std::shared_ptr<ChatMessage>>> TeamChatManager::GetJoinRequestsInParallel() {
    std::vector<std::shared_ptr<ChatMessage>> messages;
    try {
        const std::shared_ptr<Team> team = co_await TeamManager::GetTeam(_teamId);
        if (!team || team->id.empty() || !MayAnswerJoinRequests(*team, _socialId)) co_return messages;
        for (const auto& requester : co_await team->GetJoinRequestsAsync())
            if (requester) messages.push_back(MakeJoinRequestMessage(*requester, false));
    } catch (const std::exception& error) {
        Error(kTag, std::string("Error fetching join requests: ") + error.what());
        // Drops the messages made before the failure: the result is the whole list or nothing.
        messages.clear();
    }
    co_return messages;
}

// Brings the shown requests in step with the pending ones, comparing by player. With A and B shown
// and B and C pending, A is removed, B keeps its message and id, and C is added. Listeners hear
// only of A and C.
Task<> TeamChatManager::RefreshJoinRequestsAsync() {
    try {
        const std::shared_ptr<Team> team = co_await TeamManager::GetTeam(_teamId);
        if (_teamId.empty() || _socialId.empty() || !team || !MayAnswerJoinRequests(*team, _socialId)) co_return;
        const std::vector<std::shared_ptr<TeamMember>> pending = co_await team->GetJoinRequestsAsync();
        // A copy, since the loop below erases from `_messages`. It also keeps each message alive,
        // so that `asking` stays valid after the erase.
        std::vector<std::shared_ptr<ChatMessage>> listed;
        for (const auto& message : _messages)
            if (AsJoinRequest(message)) listed.push_back(message);
        bool changed = false;
        for (const auto& message : listed) {
            const std::string& asking = AsJoinRequest(message)->RequestingSocialId;
            // Null entries in the pending list count as no one.
            if (std::ranges::any_of(pending, [&](const auto& each) { return each && each->id == asking; })) continue;
            std::erase(_messages, message);
            OnMessageDelete.Invoke(message);
            changed = true;
        }
        for (const auto& requester : pending) {
            // Compared with the requests listed before the removals; a removed one cannot match,
            // because its player is not in `pending`.
            if (!requester || std::ranges::any_of(listed, [&](const auto& message) {
                    return AsJoinRequest(message)->RequestingSocialId == requester->id;
                }))
                continue;
            const auto message = MakeJoinRequestMessage(*requester, true);
            _messages.push_back(message);
            OnNewMessage.Invoke(message);
            changed = true;
        }
        // New requests were appended, so the sort puts them into their order by id at the end.
        // When nothing has changed the list is left alone.
        if (changed) SortJoinRequests();
    } catch (const std::exception& error) {
        Error(_chatContextKey, std::string("Error refreshing join requests: ") + error.what());
    }
}

}  // namespace zarv::inline QuillmorSocial
