#include <openssl/evp.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <thread>

#include "game/social/chat/personal_notification_manager.h"
#include "game/social/chat/quillmor_chat.h"
#include "game/social/chat/team_chat_manager.h"
#include "game/social/core/social.h"
#include "game/social/teams/team_manager.h"
#include "platform/publisher/publisher_services.h"
#include "support/social_test.h"

namespace zarv {

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

TEST_F(SocialTest, TheClientsStartOpensTheChatOnlyWhenARemoteFlagAsks) {
    struct Case {
        const char* remote;
        bool connects;
        bool teamChat;
    };
    const Case cases[] = {
        {"{}", false, false},
        {R"({"quillmor_chat_enabled":true})", true, false},
        {R"({"quillmor_team_chat_enabled":true})", true, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.remote);
        RestartClient();
        SetRemote(each.remote);
        bool started = false;
        Social::Instance().OnInitializeCallback = [&] { started = true; };
        Social::Instance().Init(SocialConfig());
        ASSERT_TRUE(Await([&] { return started; }));
        if (each.connects) ASSERT_TRUE(Await([] { return QuillmorChat::ConnectionState() == WebSocketState::Open; }));
        Frames(5);
        EXPECT_EQ(QuillmorChat::IsInitialized(), each.connects);
        if (each.teamChat)
            ASSERT_TRUE(Await([] { return PersonalNotificationManager::Current() != nullptr; }))
                << "the team chat starts the personal notices, and finds no team";
        EXPECT_EQ(PersonalNotificationManager::Current() != nullptr, each.teamChat);
        log.TakeErrors();
    }
}

/// The names of a token's claims, in order.
std::vector<std::string> Claims(const std::string& token) {
    std::string claims = token.substr(token.find('.') + 1, token.rfind('.') - token.find('.') - 1);
    for (char& each : claims) each = each == '-' ? '+' : each == '_' ? '/' : each;
    while (claims.size() % 4) claims += '=';
    std::string decoded(claims.size(), '\0');
    const int length =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(decoded.data()),
                        reinterpret_cast<const unsigned char*>(claims.data()), static_cast<int>(claims.size()));
    decoded.resize(static_cast<std::size_t>(std::max(length, 0)));
    while (!decoded.empty() && decoded.back() == '\0') decoded.pop_back();
    std::vector<std::string> names;
    const auto json = nlohmann::json::parse(decoded);
    for (const auto& [name, value] : json.items()) names.push_back(name);
    return names;
}

/// The shared chat connection, started for the signed-in player.
class ChatConnectionTest : public SignedInSocialTest {
protected:
    ChatConnectionTest() {
        TeamService::OnDispose.Add(&listener, [this] { teamEvents.push_back("dispose"); });
        TeamService::OnPlayerKicked.Add(&listener, [this] { teamEvents.push_back("kicked"); });
        TeamService::OnTeamJoined.Add(&listener, [this] { teamEvents.push_back("joined"); });
        TeamService::OnMemberJoined.Add(&listener, [this](const std::shared_ptr<const JoinAcceptMessage>& message) {
            teamEvents.push_back("member joined " + message->TargetSocialId);
        });
        TeamService::OnMemberLeft.Add(&listener, [this](const std::shared_ptr<const MemberLeftMessage>& message) {
            teamEvents.push_back("member left " + message->SocialId);
        });
        TeamService::OnMemberRoleUpdated.Add(
            &listener, [this](const std::shared_ptr<const MemberRoleUpdatedMessage>& message) {
                teamEvents.push_back(fmt::format("role {} {}", message->TargetSocialId, message->NewRole));
            });
        QuillmorChat::OnConnectionStatusChanged.Add(
            &listener, [this](bool connected) { statuses.push_back(connected ? "up" : "down"); });
    }

    void Connect() {
        ASSERT_TRUE(Finish(QuillmorChat::ConnectAsync()));
        ASSERT_EQ(QuillmorChat::ConnectionState(), WebSocketState::Open);
    }

    void SetSocialId(const std::string& socialId) {
        auto player = Social::Instance().GetPlayer();
        player->socialId = socialId;
        Social::Instance().Internal().SetPlayer(player);
    }

    /// How many frames of that type and channel the server took.
    int FramesSeen(const std::string& frame) const {
        const auto frames = server.ChatFrames();
        return static_cast<int>(std::count(frames.begin(), frames.end(), frame));
    }

    /// Lets the network and the frames run a while, for a check that nothing more comes.
    void Settle() {
        for (int i = 0; i < 100; ++i) {
            Frames();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    /// As `Await`, for waits of minutes of game time: four frames for every millisecond, which leaves the network
    /// time to answer within the chat's limits.
    [[nodiscard]] bool AwaitLong(const std::function<bool()>& condition) {
        const auto bound = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > bound) return false;
            Frames(4);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    /// Drops the connection and waits until the client has heard of it.
    void Drop() {
        server.DropChatConnections();
        ASSERT_TRUE(Await([] { return QuillmorChat::ConnectionState() == WebSocketState::Closed; }));
    }

    Tracked listener;
    std::vector<std::string> teamEvents;
    std::vector<std::string> statuses;
};

TEST_F(ChatConnectionTest, OneConnectForThePlayerJoinsTheirChannelSignedAsTheServiceExpects) {
    Connect();
    const auto connections = server.ChatConnections();
    ASSERT_THAT(connections, SizeIs(1));
    const std::string address = "/chat_server/api/v1/ws/es?social_id=" + self + "&token=";
    ASSERT_THAT(connections[0].target, testing::StartsWith(address));
    const std::string token = connections[0].target.substr(address.size());
    EXPECT_THAT(Claims(token), ElementsAre("exp", "iat", "iss", "sub")) << "the token carries no social id";
    EXPECT_EQ(connections[0].authorization, "Bearer " + self);
    EXPECT_THAT(log.TakeInfos(), Contains("[QuillmorChat] Connecting to WebSocket: " + QuillmorChat::GetChatUrl() +
                                          "/ws/es?social_id=" + self + "&token=***"));
    ASSERT_TRUE(Await([&] { return FramesSeen("connect player_" + self) == 1; }));
    EXPECT_THAT(statuses, ElementsAre("up"));

    EXPECT_TRUE(Finish(QuillmorChat::ConnectAsync())) << "already open";
    Task<bool> first = QuillmorChat::ConnectAsync();
    Drop();
    Task<bool> again = QuillmorChat::ConnectAsync();
    Task<bool> overlapping = QuillmorChat::ConnectAsync();
    EXPECT_FALSE(Finish(overlapping)) << "a connect is running";
    EXPECT_TRUE(Finish(again));
    EXPECT_TRUE(first.Result());
    Settle();
    EXPECT_THAT(server.ChatConnections(), SizeIs(2));
    EXPECT_EQ(FramesSeen("connect player_" + self), 2);
    EXPECT_FALSE(QuillmorChat::IsAttemptingReconnection()) << "the manual connect beat the loop, which then stops";
    log.TakeErrors();
}

TEST_F(ChatConnectionTest, ASocialIdThatCouldBreakTheAddressOrTheHeaderIsEncodedOrRefused) {
    struct Case {
        std::string socialId;
        std::string sentAs;  ///< Empty when the connect is refused before it starts.
        std::string logged;
    };
    const Case cases[] = {
        {"reef&admin=1 x", "social_id=reef%26admin%3D1%20x&token=", ""},
        {"reef\r\nX-Role: admin", "", "ConnectAsync: Pre-connection error: Player social ID holds control characters."},
        {"", "", "ConnectAsync: Pre-connection error: Player social ID is empty for ConnectAsync."},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.socialId);
        SetSocialId(each.socialId);
        const auto before = server.ChatConnections().size();
        EXPECT_EQ(Finish(QuillmorChat::ConnectAsync()), !each.sentAs.empty());
        if (each.sentAs.empty()) {
            EXPECT_EQ(server.ChatConnections().size(), before);
            EXPECT_THAT(log.TakeErrors(), Contains("[QuillmorChat] " + each.logged));
            continue;
        }
        EXPECT_THAT(server.ChatConnections().back().target, HasSubstr(each.sentAs));
        EXPECT_EQ(server.ChatConnections().back().authorization, "Bearer " + each.socialId);
        Finish(QuillmorChat::Client()->DisconnectAsync());
    }
    log.TakeErrors();
}

TEST_F(ChatConnectionTest, ALostConnectionIsTriedFiveTimesWithGrowingPausesAndNoHandlerIsLeftBehind) {
    Connect();
    const int listening = QuillmorChat::Client()->ConnectionStatusChanged.Count();
    server.RefuseChat(true);
    Drop();
    EXPECT_TRUE(QuillmorChat::IsAttemptingReconnection());
    // A refused connect reports only an error, so each attempt ends by its time limit.
    ASSERT_TRUE(AwaitLong([] { return !QuillmorChat::IsAttemptingReconnection(); }));
    EXPECT_EQ(QuillmorChat::ReconnectionAttempts(), QuillmorChat::MaxReconnectionAttempts);
    std::vector<std::string> waits;
    for (const std::string& line : log.TakeInfos())
        if (line.find("Reconnection attempt") != std::string::npos) waits.push_back(line.substr(line.find("Waiting")));
    EXPECT_THAT(waits, ElementsAre("Waiting 2000ms.", "Waiting 4000ms.", "Waiting 8000ms.", "Waiting 16000ms.",
                                   "Waiting 30000ms."));
    const auto errors = log.TakeErrors();
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "[QuillmorChat] ConnectAsync: Connection attempt timed out."),
              5);
    EXPECT_THAT(errors, Contains("[QuillmorChat] Max reconnection attempts reached. Stopping reconnection process."));
    EXPECT_EQ(QuillmorChat::Client()->ConnectionStatusChanged.Count(), listening)
        << "each timed-out connect left the client's status event";

    Seconds(60);
    EXPECT_THAT(log.TakeInfos(), Not(Contains(HasSubstr("Reconnection attempt 6"))));
    server.RefuseChat(false);
    Connect();
    EXPECT_THAT(statuses, ElementsAre("up", "down", "up"));
    log.TakeErrors();
}

TEST_F(ChatConnectionTest, PersonalNoticesEndOrBeginTheTeamAndOnlyTheirOwnChannelCounts) {
    Connect();
    Finish(PersonalNotificationManager::InitializeAsync());
    ASSERT_TRUE(PersonalNotificationManager::Current());
    EXPECT_TRUE(PersonalNotificationManager::Current()->IsJoined());
    ASSERT_TRUE(Await([&] { return FramesSeen("connect player_" + self) == 2; })) << "the manager joins as well";
    Finish(PersonalNotificationManager::InitializeAsync());
    Settle();
    EXPECT_EQ(FramesSeen("connect player_" + self), 2) << "the same player's manager is left as it is";

    server.PostChat("team_team-1", "system-admin", "", "kick", R"({"kick":{}})");
    server.PostChat("player_" + self, "system-admin", "", "KICK", R"({"kick":{}})");
    server.PostChat("player_" + self, "system-admin", "", "join_accept", R"({"join_accept":{}})");
    ASSERT_TRUE(Await([&] { return teamEvents.size() == 3; }));
    EXPECT_THAT(teamEvents, ElementsAre("dispose", "kicked", "joined"));

    // Another player signs in on this device: the first one's notices are no longer theirs.
    const std::string first = self;
    SetSocialId("social-77");
    Finish(PersonalNotificationManager::InitializeAsync());
    EXPECT_EQ(PersonalNotificationManager::Current()->PersonalChannelId(), "player_social-77");
    ASSERT_TRUE(Await([&] { return FramesSeen("connect player_social-77") == 1; }));
    server.PostChat("player_" + first, "system-admin", "", "kick", R"({"kick":{}})");
    server.PostChat("player_social-77", "system-admin", "", "join_accept", R"({"join_accept":{}})");
    ASSERT_TRUE(Await([&] { return teamEvents.size() == 4; }));
    Settle();
    EXPECT_THAT(teamEvents, ElementsAre("dispose", "kicked", "joined", "joined"));
    log.TakeErrors();
}

TEST_F(ChatConnectionTest, AManagerMadeWhileOfflineJoinsAtTheFirstConnection) {
    server.RefuseChat(true);
    const Task<bool> refused = QuillmorChat::ConnectAsync();
    ASSERT_TRUE(AwaitTicking([&] { return refused.IsDone(); }));
    EXPECT_FALSE(refused.Result()) << "the refusal is heard only through the time limit";
    Finish(PersonalNotificationManager::InitializeAsync());
    ASSERT_TRUE(PersonalNotificationManager::Current());
    EXPECT_FALSE(PersonalNotificationManager::Current()->IsJoined());
    EXPECT_THAT(log.TakeInfos(),
                Contains("[PersonalNotificationManager] QuillmorChat not connected, will retry on connection"));
    server.RefuseChat(false);
    Connect();
    ASSERT_TRUE(Await([] { return PersonalNotificationManager::Current()->IsJoined(); }));
    EXPECT_TRUE(Await([&] { return FramesSeen("connect player_" + self) == 2; }));
    log.TakeErrors();
}

/// A team led by the signed-in player, and its chat.
class TeamChatTest : public ChatConnectionTest {
protected:
    TeamChatTest() {
        team = Finish(TeamManager::CreateTeam("Reef Riders", 4, "We hunt at dusk", TeamType::CLOSED, 2));
        chat = Finish(TeamChatManager::GetCurrentTeamChatAsync());
        EXPECT_TRUE(chat && chat->IsInitialized());
        if (!chat) return;
        // The join is sent; it has reached the server once the server has read it.
        EXPECT_TRUE(Await([&] { return FramesSeen("connect team_team-1") == 1; }));
        chat->OnNewMessage.Add(
            &listener, [this](const std::shared_ptr<ChatMessage>& message) { heard.push_back("new " + message->ID); });
        chat->OnMessageUpdate.Add(&listener, [this](const std::shared_ptr<ChatMessage>& message) {
            heard.push_back("update " + message->ID);
        });
        chat->OnMessageDelete.Add(&listener, [this](const std::shared_ptr<ChatMessage>& message) {
            heard.push_back("delete " + message->ID);
        });
        chat->OnChatAvailableStatusChanged.Add(
            &listener, [this](bool available) { heard.push_back(available ? "available" : "unavailable"); });
        chat->OnChatError.Add(&listener, [this](const std::string& title, const std::string& message) {
            chatErrors.push_back(title + ": " + message);
        });
    }

    static std::string Describe(const ChatMessage& message) {
        std::string text = EnumName(message.Type) + std::string(" ") + message.Sender->name;
        if (const auto* asText = dynamic_cast<const TextMessage*>(&message)) text += " " + asText->Text;
        if (const auto* asking = dynamic_cast<const JoinRequestMessage*>(&message))
            text += " " + asking->RequestingSocialId;
        return text;
    }

    std::vector<std::string> Kept() const {
        std::vector<std::string> kept;
        for (const auto& message : chat->Messages()) kept.push_back(Describe(*message));
        return kept;
    }

    /// How the chat keeps a message, or empty when it does not.
    std::string Shown(const std::string& id) const {
        for (const auto& message : chat->Messages())
            if (message->ID == id) return Describe(*message);
        return "";
    }

    template <class T>
    std::shared_ptr<T> Last() const {
        for (auto each = chat->Messages().rbegin(); each != chat->Messages().rend(); ++each)
            if (auto found = std::dynamic_pointer_cast<T>(*each)) return found;
        return nullptr;
    }

    std::shared_ptr<Team> team;
    std::shared_ptr<TeamChatManager> chat;
    std::vector<std::string> heard;
    std::vector<std::string> chatErrors;
};

TEST_F(TeamChatTest, TextHelpAndRewardsAreSentAcknowledgedAndShownWithTheLocalPlayersMarks) {
    ASSERT_TRUE(chat);
    EXPECT_EQ(chat->ChannelId(), "team_team-1");
    Finish(chat->SendTextMessageAsync("Hello, reef"));
    Finish(chat->RequestHelpAsync(3));
    Finish(chat->GrantRewardAsync(1, ""));
    ASSERT_TRUE(Await([&] { return chat->Messages().size() == 3; }));
    EXPECT_THAT(Kept(), ElementsAre("TEXT Guest Hello, reef", "HELP Guest", "REWARD Guest"));

    const std::string help = Last<HelpMessage>()->ID;
    Finish(chat->SendHelpAsync(help));
    ASSERT_TRUE(Last<HelpMessage>()->IsHelpedByMe) << "marked as soon as it is acknowledged";
    EXPECT_EQ(Last<HelpMessage>()->Received, 1) << "the service's update came just before";
    EXPECT_THAT(Last<HelpMessage>()->Senders, ElementsAre(self));
    const auto page = Finish(chat->GetHistoryAsync());
    ASSERT_THAT(page, SizeIs(3));
    const auto* again = dynamic_cast<const HelpMessage*>(page[1].get());
    ASSERT_TRUE(again);
    EXPECT_NE(again, Last<HelpMessage>().get());
    EXPECT_TRUE(again->IsHelpedByMe) << "a copy of the message made later comes marked";

    Finish(chat->ClaimRewardAsync(Last<RewardMessage>()->ID));
    ASSERT_TRUE(Await([&] { return Last<RewardMessage>()->Receivers.size() == 1; }));
    EXPECT_TRUE(Last<RewardMessage>()->IsClaimedByMe);
    EXPECT_THAT(heard, ElementsAre("new m000001", "new m000002", "new m000003", "update m000002", "update m000002",
                                   "update m000003", "update m000003"));
    EXPECT_THAT(chatErrors, IsEmpty());
}

TEST_F(TeamChatTest, RefusedInputsFailedSendsAndDenialsBecomeChatErrors) {
    TickWhileAwaiting();
    ASSERT_TRUE(chat);
    Settle();
    const auto frames = server.ChatFrames().size();
    Finish(chat->SendTextMessageAsync("   "));
    Finish(chat->RequestHelpAsync(0));
    Finish(chat->GrantRewardAsync(0, "pearls"));
    Finish(chat->SendHelpAsync(""));
    Finish(chat->ClaimRewardAsync(""));
    EXPECT_THAT(
        chatErrors,
        ElementsAre("Input Error: Message cannot be empty", "Input Error: Help request amount must be positive",
                    "Input Error: Reward max receiver amount must be positive",
                    "Input Error: Target message ID is required", "Input Error: Target message ID is required"));
    Settle();
    EXPECT_EQ(server.ChatFrames().size(), frames) << "nothing refused is sent";
    chatErrors.clear();

    server.LeaveChatUnanswered("new_message");
    Task<> unanswered = chat->SendTextMessageAsync("anyone?");
    Seconds(ChatClient::kAckTimeoutSeconds + 1);
    Finish(unanswered);
    EXPECT_THAT(chatErrors, ElementsAre("Send Error: Failed to send message. Reason: Server acknowledgment timed out"));
    chatErrors.clear();

    server.DenyChat("request_help", "Too many requests");
    Finish(chat->RequestHelpAsync(2));
    ASSERT_TRUE(Await([&] { return chatErrors.size() == 2; }));
    EXPECT_THAT(chatErrors, ElementsAre("Request Denied: Too many requests",
                                        "Send Error: Failed to send help request. Reason: Server acknowledgment "
                                        "timed out"));
    chatErrors.clear();
    Finish(QuillmorChat::Client()->SendMessageAsync("team_team-9", "request_help", R"({"requested":1})", false));
    Settle();
    EXPECT_THAT(chatErrors, IsEmpty()) << "another channel's denial is not this chat's";

    CancellationSource cancel;
    server.LeaveChatUnanswered("send_help");
    Task<> cancelled = chat->SendHelpAsync("m000001", cancel.Token());
    Frames(2);
    cancel.Cancel();
    ASSERT_TRUE(Await([&] { return cancelled.IsDone(); }));
    EXPECT_EQ(cancelled.Status(), TaskStatus::Cancelled) << "a cancelled action fails to its caller";
    EXPECT_THAT(log.TakeInfos(), Contains("[TeamChatManager] SendHelpAsync canceled: The operation was canceled."));
    chatErrors.clear();

    server.RefuseChat(true);
    Drop();
    Finish(chat->SendTextMessageAsync("after the drop"));
    EXPECT_THAT(chatErrors, ElementsAre("Connection Error: Not connected to chat"));
    log.TakeErrors();
}

TEST_F(TeamChatTest, AChatRejoinsItsChannelAfterTheConnectionReturns) {
    ASSERT_TRUE(chat);
    heard.clear();
    Drop();
    EXPECT_FALSE(chat->IsInitialized());
    ASSERT_TRUE(AwaitTicking([&] { return chat->IsInitialized(); })) << "the reconnection loop brings it back";
    EXPECT_TRUE(Await([&] { return FramesSeen("connect team_team-1") == 2; }));
    EXPECT_EQ(heard.front(), "unavailable");
    EXPECT_EQ(heard.back(), "available");
    Finish(chat->SendTextMessageAsync("back"));
    ASSERT_TRUE(Await([&] { return chat->Messages().size() == 1; }));
    log.TakeErrors();
}

TEST_F(TeamChatTest, OneChatAtATimeAndAReplacedOrKickedChatHearsNoMore) {
    ASSERT_TRUE(chat);
    Task<std::shared_ptr<TeamChatManager>> first = TeamChatManager::GetCurrentTeamChatAsync();
    Task<std::shared_ptr<TeamChatManager>> second = TeamChatManager::GetCurrentTeamChatAsync();
    EXPECT_EQ(Finish(second), chat) << "the second waits for the first and finds the same chat";
    EXPECT_EQ(first.Result(), chat);

    const int created = QuillmorChat::Client()->MessageCreated.Count();
    Finish(team->LeaveAsync());
    EXPECT_EQ(Finish(TeamChatManager::GetCurrentTeamChatAsync()), nullptr);
    EXPECT_THAT(log.TakeInfos(), Contains("[TeamChatManager] Player is not in a team"));
    Finish(TeamManager::CreateTeam("Kelp Keepers", 1, "", TeamType::OPEN, 0));
    const auto next = Finish(TeamChatManager::GetCurrentTeamChatAsync());
    ASSERT_TRUE(next);
    EXPECT_EQ(next->ChannelId(), "team_team-2");
    EXPECT_TRUE(chat->IsDisposed()) << "the chat of the team left behind";
    EXPECT_EQ(QuillmorChat::Client()->MessageCreated.Count(), created) << "only the new chat listens";
    server.PostChat("team_team-1", "social-5", "Eel", "text", R"({"text_message":"still there?"})");
    server.PostChat("team_team-2", "social-5", "Eel", "text", R"({"text_message":"welcome"})");
    ASSERT_TRUE(Await([&] { return next->Messages().size() == 1; }));
    EXPECT_THAT(chat->Messages(), IsEmpty());

    server.PostChat("player_" + self, "system-admin", "", "kick", R"({"kick":{}})");
    ASSERT_TRUE(Await([&] { return next->IsDisposed(); }));
    EXPECT_EQ(TeamChatManager::Current(), nullptr);
    log.TakeErrors();
}

TEST_F(TeamChatTest, IncomingMessagesAreConvertedKeptOnceAndPassedOnToTheTeam) {
    ASSERT_TRUE(chat);
    struct Case {
        const char* sender;
        const char* name;
        const char* type;
        const char* body;
        const char* kept;  ///< What the list ends with, or null when nothing is added.
    };
    const Case cases[] = {
        {"social-5", "Eel", "TEXT", R"({"text_message":"upper case type"})", "TEXT Eel upper case type"},
        {"social-5", "Eel", "text", R"({})", nullptr},
        {"social-5", "Eel", "text", R"({"text_message":null})", nullptr},
        {"system-admin", "", "text", R"({"text_message":"maintenance"})", "TEXT system-admin maintenance"},
        {"social-5", "", "text", R"({"text_message":"who am I"})", "TEXT Unknown who am I"},
        {"social-5", "Eel", "emoji", R"({"text_message":"?"})", nullptr},
        {"social-5", "Eel", "help_request", R"({"help_request":{"requested":2}})", "HELP Eel"},
        {"social-5", "Eel", "text", R"({"text_message":[1]})", nullptr},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.body);
        const std::string id = server.PostChat("team_team-1", each.sender, each.name, each.type, each.body);
        // What follows the case shows that the case itself has come.
        const std::string marker = server.PostChat("team_team-1", "social-5", "Eel", "text", R"({"text_message":"-"})");
        ASSERT_TRUE(Await([&] { return !chat->Messages().empty() && chat->Messages().back()->ID == marker; }));
        EXPECT_EQ(Shown(id), each.kept ? each.kept : "");
    }
    EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("Error processing message of type message_created")))
        << "a body of the wrong type is the client's to refuse";
    const auto help = Last<HelpMessage>();
    EXPECT_TRUE(help->Senders.empty());
    EXPECT_EQ(help->Max, 2);

    // The service's notices about members reach the team service, besides the list.
    server.AddTeamMember("team-1", "social-9", "Squid", 0);
    server.AddTeamMember("team-1", "social-8", "Crab", 1);
    Finish(team->AcceptJoinRequestAsync("social-9"));
    Finish(TeamService::PromoteMemberAsync("social-8"));
    server.PostChat("team_team-1", "system-admin", "", "member_left", R"({"member_left":{"social_id":"social-3"}})");
    server.PostChat("team_team-1", "system-admin", "", "join_accept",
                    R"({"join_accept":{"target_social_id":")" + self + R"("}})");
    ASSERT_TRUE(Await([&] { return teamEvents.size() == 3; }));
    Settle();
    EXPECT_THAT(teamEvents, ElementsAre("member joined social-9", "role social-8 2", "member left social-3"))
        << "the local player's own acceptance is no member joining";

    const std::string known = chat->Messages().front()->ID;
    server.DeleteChat("team_team-1", known);
    ASSERT_TRUE(Await([&] { return heard.back() == "delete " + known; }));
    EXPECT_EQ(Shown(known), "");
    log.TakeErrors();
}

/// A flood of the channel leaves the newest messages, so that what the chat holds, and sorts for each new one, stays
/// bounded.
TEST_F(TeamChatTest, AFloodKeepsOnlyTheNewestMessages) {
    ASSERT_TRUE(chat);
    constexpr int kPast = 10;
    server.FloodChat("team_team-1", static_cast<int>(TeamChatManager::kKeptMessages) + kPast);
    ASSERT_TRUE(Await([&] { return Shown("flood0001009") != ""; }));
    EXPECT_THAT(chat->Messages(), SizeIs(TeamChatManager::kKeptMessages));
    EXPECT_EQ(chat->Messages().front()->ID, "flood0000010");
    EXPECT_THAT(heard, Contains("delete flood0000009"));
    EXPECT_THAT(heard, Not(Contains("delete flood0000010")));
}

TEST_F(TeamChatTest, ALeaderSeesEachJoinRequestOnceBesideTheHistoryPages) {
    TickWhileAwaiting();
    ASSERT_TRUE(chat);
    for (int i = 1; i <= 5; ++i) Finish(chat->SendTextMessageAsync(fmt::format("m{}", i)));
    server.AddTeamMember("team-1", "social-9", "Squid", 0);
    ASSERT_TRUE(Await([&] { return Last<JoinRequestMessage>() != nullptr; })) << "the notice refreshes the requests";
    EXPECT_THAT(Kept(), ElementsAre("TEXT Guest m1", "TEXT Guest m2", "TEXT Guest m3", "TEXT Guest m4", "TEXT Guest m5",
                                    "JOIN_REQUEST Squid social-9"));

    // The newest two are the fifth text and the service's join-request notice, which history leaves out.
    const auto page = Finish(chat->GetHistoryAsync(2));
    ASSERT_THAT(page, SizeIs(2)) << "the page, then the join requests";
    EXPECT_EQ(page[0]->ID, "m000005");
    EXPECT_EQ(page[1]->Type, ChatMessageType::JOIN_REQUEST);
    EXPECT_EQ(page[1], Last<JoinRequestMessage>()) << "the request already shown, not a second one";
    const auto older = Finish(chat->GetHistoryAsync(2, "m000005"));
    ASSERT_THAT(older, SizeIs(3));
    EXPECT_EQ(older[0]->ID, "m000003");
    EXPECT_THAT(Kept(), SizeIs(6)) << "repeated pages and requests are kept once";

    Task<std::vector<std::shared_ptr<ChatMessage>>> running = chat->GetHistoryAsync();
    EXPECT_THAT(Finish(chat->GetHistoryAsync()), IsEmpty()) << "one history request at a time";
    EXPECT_THAT(Finish(running), SizeIs(6));
    EXPECT_THAT(Kept(), SizeIs(6));

    Finish(team->RejectJoinRequestAsync("social-9"));
    ASSERT_TRUE(Await([&] { return Last<JoinRequestMessage>() == nullptr; })) << "the rejection refreshes them";
    EXPECT_EQ(Kept().back(), "JOIN_REJECT system-admin");

    server.LeaveChatUnanswered("history_requested");
    Task<std::vector<std::shared_ptr<ChatMessage>>> unanswered = chat->GetHistoryAsync();
    Seconds(TeamChatManager::kHistoryTimeoutSeconds + 1);
    ASSERT_TRUE(AwaitTicking([&] { return unanswered.IsDone(); }));
    EXPECT_EQ(unanswered.Status(), TaskStatus::Cancelled);
    EXPECT_THAT(log.TakeInfos(), Contains("[TeamChatManager] History request timed out"));
    server.LeaveChatUnanswered("history_requested", false);

    server.AddTeamMember("team-1", "social-10", "Ray", 0);
    ASSERT_TRUE(Await([&] { return Last<JoinRequestMessage>() != nullptr; }));
    server.FailNext("/team/detail", {.status = 500, .body = R"({"error_code":9,"msg":"Down"})"});
    const auto without = Finish(chat->GetHistoryAsync(2));
    ASSERT_THAT(without, SizeIs(1)) << "a failed team fetch leaves the page without requests";
    EXPECT_EQ(without[0]->Type, ChatMessageType::JOIN_REJECT);
    EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("Error getting team")));
}

TEST_F(TeamChatTest, APlainMemberSeesNoJoinRequests) {
    ASSERT_TRUE(chat);
    server.AddTeamMember("team-1", "social-8", "Crab", 3);
    Finish(TeamService::DemoteMemberAsync(self));
    Finish(TeamService::DemoteMemberAsync(self));
    server.AddTeamMember("team-1", "social-9", "Squid", 0);
    ASSERT_TRUE(Await([&] { return chat->Messages().size() == 2; })) << "the two role changes";
    Settle();
    EXPECT_EQ(Last<JoinRequestMessage>(), nullptr);
    const auto page = Finish(chat->GetHistoryAsync());
    EXPECT_THAT(page, SizeIs(2)) << "the page alone";
    EXPECT_THAT(Kept(), ElementsAre("MEMBER_ROLE_UPDATED system-admin", "MEMBER_ROLE_UPDATED system-admin"));
}

}  // namespace

}  // namespace zarv
