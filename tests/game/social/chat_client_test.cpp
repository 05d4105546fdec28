/*
 * Exercises the chat client over a live connection to the fixture's server, and in one test over a
 * scripted transport that feeds it frames directly. The fixture subscribes before any connection
 * is made and gathers statuses, errors and message texts in three lists, so a test reads in order
 * what was heard across several connections. A test usually connects, sends, then waits until both
 * the server and the client show the expected state, since the network runs beside the game's
 * frames. A send made while offline goes into the client's queue, and connecting again empties it.
 */
#include <nlohmann/json.hpp>

#include "engine/async/task_core.h"
#include "game/social/chat/chat_client.h"
#include "game/social/core/social.h"
#include "support/social_test.h"

namespace zarv {

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* kChannel = "team_team-1";

// GoogleTest builds a new fixture for each test, so the client's queue and the three lists start
// out empty every time. The client is created by its member initialiser, which runs before the
// constructor's body, so the handlers can be added there.
class ChatClientTest : public SocialTest {
protected:
    ChatClientTest() {
        // Connection flag and reason are joined by a space, so a status with an empty reason reads
        // "true " with the space left at its end.
        client->ConnectionStatusChanged.Add(nullptr, [this](const ConnectionStatusEventArgs& status) {
            statuses.push_back(fmt::format("{} {}", status.IsConnected, status.Reason));
        });
        client->ErrorOccurred.Add(
            nullptr, [this](const ErrorEventArgs& error) { errors.push_back(error.Title + ": " + error.Message); });
        // A message without text is recorded as an empty string, so the list's size still counts
        // every message raised.
        client->MessageCreated.Add(nullptr, [this](const MessageCreatedEventArgs& created) {
            shown.push_back(created.Message.SpecificPayload->TextMessage.value_or(""));
        });
    }

    // A failed ASSERT leaves only this helper, not the test that called it. The macro also needs a
    // function that returns void, which is why AwaitClose returns a bool instead.
    void Connect() {
        Finish(client->ConnectAsync(ChatAddress(), "social-1"));
        ASSERT_EQ(client->ConnectionState(), WebSocketState::Open);
    }

    /// A dropped connection is seen at once, or at the latest when the keep-alive gives up on it.
    [[nodiscard]] bool AwaitClose() {
        // The limit is 45 seconds of real time, whatever the game's clock says. Each pass runs a
        // frame so that the main loop can take in the close, and sleeps a moment so that the
        // network can deliver it.
        const auto bound = std::chrono::steady_clock::now() + std::chrono::seconds(45);
        while (client->ConnectionState() != WebSocketState::Closed) {
            if (std::chrono::steady_clock::now() > bound) return false;
            Frames();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    static std::string Body(const std::string& text) { return ToJson(NewMessagePayload{text}); }

    std::shared_ptr<ChatClient> client = std::make_shared<ChatClient>(std::make_shared<ChatWebSocketClient>());
    std::vector<std::string> statuses;
    std::vector<std::string> errors;
    std::vector<std::string> shown;
};

TEST_F(ChatClientTest, AMessageIsAcknowledgedAndShownOnItsChannel) {
    Connect();
    EXPECT_THAT(statuses, ElementsAre("true "));
    // The last argument asks to wait for the acknowledgement, which then becomes the result.
    const auto ack = Finish(client->SendMessageAsync(kChannel, "new_message", Body("Hello, reef"), true));
    ASSERT_TRUE(ack);
    EXPECT_EQ(ack->PayloadType, "new_message");
    // The message comes back to its sender as an event of its own, which need not have arrived by
    // the time the acknowledgement has, so it is awaited separately.
    ASSERT_TRUE(Await([&] { return !shown.empty(); }));
    EXPECT_THAT(shown, ElementsAre("Hello, reef"));
    EXPECT_THAT(server.ChatBodies(), ElementsAre("Hello, reef"));
    // Null is the normal result when no acknowledgement was asked for. The empty error list tells
    // it apart from a send that failed.
    EXPECT_EQ(Finish(client->SendMessageAsync(kChannel, "new_message", Body("no wait"), false)), nullptr);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(ChatClientTest, WhatIsSentOfflineGoesOnceAfterTheConnectionReturns) {
    TickWhileAwaiting();
    // Offline, a send finishes with null even though an acknowledgement was asked for. It raises
    // one error and leaves its message in the queue, so two sends give two errors and a pending
    // count of 2.
    for (const char* text : {"one", "two"})
        EXPECT_EQ(Finish(client->SendMessageAsync(kChannel, "new_message", Body(text), true)), nullptr);
    EXPECT_THAT(errors, ElementsAre(HasSubstr("Send Error: Not connected"), HasSubstr("Send Error: Not connected")));
    EXPECT_EQ(client->PendingCount(), 2u);
    Connect();
    // Both ends are checked: the server has received the two texts, and the client no longer holds
    // them for another try.
    ASSERT_TRUE(AwaitTicking([&] { return server.ChatBodies().size() == 2 && client->PendingCount() == 0; }));
    EXPECT_TRUE(Finish(client->SendMessageAsync(kChannel, "new_message", Body("now"), true)));

    server.DropChatConnections();
    ASSERT_TRUE(AwaitClose());
    EXPECT_THAT(statuses.back(), HasSubstr("false WebSocket error"));
    // Queuing does not depend on asking for an acknowledgement: this send asks for none and still
    // goes out after the reconnect.
    Finish(client->SendMessageAsync(kChannel, "new_message", Body("three"), false));
    Connect();
    ASSERT_TRUE(Await([&] { return client->PendingCount() == 0 && server.ChatBodies().size() == 4; }));
    // The wait above stops the moment the fourth body arrives. The extra second gives a repeated
    // send time to show up as a fifth.
    Seconds(1);
    EXPECT_THAT(server.ChatBodies(), ElementsAre("one", "two", "now", "three")) << "each exactly once";
}

TEST_F(ChatClientTest, ADropThatComesRightBehindAMessageIsHeardAsWell) {
    Connect();
    server.PostChat(kChannel, "social-5", "Eel", "text", R"({"text_message":"last words"})");
    // No frame runs while the network takes both in, so the main loop finds the message and the end together.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    server.DropChatConnections();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_TRUE(AwaitClose());
    EXPECT_THAT(shown, ElementsAre("last words"));
    EXPECT_THAT(statuses.back(), HasSubstr("false WebSocket error"));
}

// Five messages in pages of two come as m4 and m5, then m2 and m3, then m1 alone.
TEST_F(ChatClientTest, HistoryComesInPages) {
    Connect();
    for (int i = 1; i <= 5; ++i)
        Finish(client->SendMessageAsync(kChannel, "new_message", Body(fmt::format("m{}", i)), true));
    std::vector<HistoryDeliveredPayload> pages;
    client->HistoryReceived.Add(nullptr,
                                [&](const HistoryReceivedEventArgs& history) { pages.push_back(history.History); });
    // Waits for the page count to grow past its value before the request, so that an earlier page
    // cannot pass for the answer. The page itself arrives through HistoryReceived, so the send
    // asks for no acknowledgement.
    const auto ask = [&](const std::string& from) {
        const auto count = pages.size();
        Finish(client->SendMessageAsync(kChannel, "history_requested",
                                        ToJson(HistoryRequestedPayload{from, 2, "request-1"}), false));
        EXPECT_TRUE(Await([&] { return pages.size() > count; }));
    };
    // An empty starting id asks for the newest page. Within a page the oldest message comes first,
    // so m5 is at index 1.
    ask("");
    ASSERT_THAT(pages[0].Messages, SizeIs(2));
    EXPECT_EQ(pages[0].Messages[1].SpecificPayload->TextMessage, std::optional<std::string>("m5"));
    EXPECT_TRUE(pages[0].HasMore);
    // The oldest id of one page is the starting point of the next and is not repeated: asking from
    // m4 gives a page that begins with m2.
    ask(pages[0].Messages[0].Id);
    EXPECT_EQ(pages[1].Messages[0].SpecificPayload->TextMessage, std::optional<std::string>("m2"));
    ask(pages[1].Messages[0].Id);
    EXPECT_THAT(pages[2].Messages, SizeIs(1));
    EXPECT_FALSE(pages[2].HasMore);
}

TEST_F(ChatClientTest, AnUnacknowledgedSendGivesUpAfterTenSecondsOfGameTime) {
    Connect();
    // The task is kept rather than finished here, so that the test can move the game's clock while
    // the send is still waiting.
    Task<std::shared_ptr<AckPayloadWrapper>> send = client->SendMessageAsync(kChannel, "connect", "{}", true);
    Seconds(9);
    EXPECT_FALSE(send.IsDone());
    ASSERT_TRUE(AwaitTicking([&] { return send.IsDone(); }));
    // The timeout is stored in the task and thrown when its result is read.
    EXPECT_THROW(send.Result(), ChatTimeoutException);
    EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("Timeout waiting for acknowledgment for message ID: ")));
    EXPECT_EQ(client->PendingCount(), 0u) << "a timed-out message is not queued again";
}

TEST_F(ChatClientTest, ARefusedConnectionIsReportedAndNothingIsSent) {
    std::string tampered = ChatAddress();
    // The last character is replaced by one that surely differs: "A" becomes "B", and anything
    // else becomes "A".
    tampered.back() = tampered.back() == 'A' ? 'B' : 'A';
    struct Case {
        const char* what;
        std::string address;
        bool refuse;
    };
    const Case cases[] = {
        {"the service says no", ChatAddress(), true},
        {"a token whose signature does not match", tampered, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        server.RefuseChat(each.refuse);
        const auto let = server.ChatConnections().size();
        // A refusal does not escape as an exception: the connect call finishes, and the failure
        // shows in the state, the error event and the log.
        Finish(client->ConnectAsync(each.address, "social-1"));
        EXPECT_EQ(client->ConnectionState(), WebSocketState::Closed);
        EXPECT_THAT(errors, ElementsAre(HasSubstr("WebSocket Error: Connection Failed: The server refused")));
        EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("Connection failed: ")));
        EXPECT_EQ(server.ChatConnections().size(), let);
        // Each case expects exactly one error, so the first case's must not stay for the second.
        errors.clear();
    }
    server.RefuseChat(false);
    Connect();
}

TEST_F(ChatClientTest, AFrameCutOffHalfWayEndsTheConnectionAndShowsNothing) {
    Connect();
    server.DropChatMidFrame();
    ASSERT_TRUE(AwaitClose());
    EXPECT_THAT(shown, IsEmpty());
    EXPECT_THAT(statuses.back(), HasSubstr("false WebSocket error"));
    // The same client connects again, which shows that the half-received frame does not spoil the
    // next connection.
    Connect();
    EXPECT_TRUE(Finish(client->SendMessageAsync(kChannel, "new_message", Body("after"), true)));
}

/// Hands the client frames as if a server had sent them.
struct ScriptedTransport : IWebSocketClient {
    // Reports an open connection at all times, so the client under test never sees a close. The
    // test raises OnMessage itself, with no network in between.
    WebSocketState State() const override { return WebSocketState::Open; }
    Task<> ConnectAsync(std::string, Headers) override { return {}; }
    Task<> CloseAsync() override { return {}; }
    Task<> SendTextAsync(std::string) override { return {}; }
    void Dispose() override {}
};

TEST_F(ChatClientTest, FramesThatMakeNoSenseAreLoggedAndDropped) {
    auto transport = std::make_shared<ScriptedTransport>();
    ChatClient scripted(transport);
    std::vector<std::string> raised;
    scripted.MessageCreated.Add(
        nullptr, [&](const MessageCreatedEventArgs& event) { raised.push_back("created " + event.ChannelId); });
    scripted.HistoryReceived.Add(nullptr, [&](const HistoryReceivedEventArgs&) { raised.push_back("history"); });
    scripted.MessageAcknowledged.Add(nullptr, [&](const MessageAcknowledgedEventArgs&) { raised.push_back("acked"); });
    struct Case {
        const char* frame;
        const char* logged;
    };
    // A valid array is still logged as non-JSON, because a frame has to be an object. A frame cut
    // off before its closing brace is logged the same way, while one with both braces but broken
    // inside gives a deserialization error.
    const Case cases[] = {
        {"", "Received empty message"},
        {"[1,2]", "Received non-JSON message: [1,2]"},
        {"{}", "Received message with missing type"},
        {R"({"type":"message_created"})", "Received message with missing channel"},
        {R"({"type":"acked","channel":"c"})", "Received acked without a payload"},
        {R"({"type":"message_created","channel":"c","payload":{"id":[5]}})", "Error processing message of type"},
        {R"({"type":"message_created","channel":"c",)", "Received non-JSON message"},
        {R"({"type":"x" ,"channel":"c", "payload": {]})", "JSON Deserialization Error - "},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.frame);
        transport->OnMessage.Invoke(each.frame);
        // Taking the errors also empties the log, so each frame must account for exactly one error
        // of its own.
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(each.logged)));
    }
    EXPECT_THAT(raised, IsEmpty());
    // Type names match whatever their letter case. An acknowledgement that carries delivered
    // history is raised as history and not as an acknowledgement, and an unknown type raises
    // nothing and is logged as information only.
    transport->OnMessage.Invoke(
        R"({"type":"Message_Created","channel":"team_1","payload":{"id":"a","payload_type":"text"}})");
    transport->OnMessage.Invoke(
        R"({"type":"acked","channel":"team_1","payload":{"payload_type":"HISTORY_delivered","payload":{}}})");
    transport->OnMessage.Invoke(R"({"type":"acked","channel":"team_1","payload":{"payload_type":"new_message"}})");
    transport->OnMessage.Invoke(R"({"type":"Surprise","channel":"team_1","payload":{}})");
    EXPECT_THAT(raised, ElementsAre("created team_1", "history", "acked"));
    EXPECT_THAT(log.TakeInfos(), Contains("[ChatClient] Received unhandled message type: Surprise"));
}

/// Long, so it runs with the long suites: one connection through 10,000 messages and 50 reconnects, and nothing
/// left behind. Each drop must be heard at once: a drop that the client missed would show as a close that only the
/// keep-alive finds, long after.
class PlaythroughChatSoak : public ChatClientTest {};

TEST_F(PlaythroughChatSoak, TenThousandMessagesAndFiftyReconnects) {
    Connect();
    // The first message goes through before the baselines are taken, so whatever is set up once on
    // first use is not counted as left behind. It also explains the "sent + 1" in the checks
    // below.
    Finish(client->SendMessageAsync(kChannel, "new_message", Body("warm-up"), true));
    ASSERT_TRUE(Await([&] { return shown.size() == 1; }));
    const int subscriptions = EventBase::LiveSubscriptions();
    const int tasks = detail::TaskCore::LiveCount();
    const int things = Tracked::LiveCount();
    constexpr int kReconnects = 50;
    constexpr int kPerConnection = 200;
    int sent = 0;
    for (int round = 0; round < kReconnects; ++round) {
        for (int i = 0; i < kPerConnection; ++i)
            client->SendMessageAsync(kChannel, "new_message", Body(std::to_string(sent++)), false).Forget();
        // Each round drains fully before the drop, so no message is in flight when the connection
        // ends. After the first round 201 messages have been shown, and after the last 10,001.
        ASSERT_TRUE(Await([&] { return static_cast<int>(shown.size()) == sent + 1 && client->PendingCount() == 0; }))
            << "round " << round << ": " << shown.size();
        server.DropChatConnections();
        ASSERT_TRUE(AwaitClose());
        Connect();
    }
    EXPECT_EQ(static_cast<int>(server.ChatBodies().size()), sent + 1);
    // A few more frames let work that has just finished be released before the live counts are
    // compared.
    Frames(5);
    EXPECT_EQ(EventBase::LiveSubscriptions(), subscriptions);
    EXPECT_LE(detail::TaskCore::LiveCount(), tasks + 1) << "only the open connection's receive loop";
    EXPECT_LE(Tracked::LiveCount(), things) << "nothing kept per message or per connection";
    EXPECT_EQ(server.OpenChatConnections(), 1);
    log.TakeErrors();
}

}  // namespace

}  // namespace zarv
