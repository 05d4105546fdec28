/*
 * Tests the chat's transport by itself, below the chat client, against a server that accepts the
 * connection and then goes silent or floods it. The fixture records each close reason and counts
 * the messages delivered. One test moves the game's clock to reach the silence limit, while the
 * other runs no frames at first so that the inbox fills up.
 */
#include "engine/net/web_socket.h"
#include "game/social/chat/chat_web_socket_client.h"
#include "support/social_test.h"

namespace zarv {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* kChannel = "team_team-1";

/// The chat's transport against a server that lets it in and then misbehaves.
class ChatHostileServerTest : public SocialTest {
protected:
    ChatHostileServerTest() {
        transport->OnClose.Add(nullptr, [this](const std::string& reason) { closes.push_back(reason); });
        transport->OnMessage.Add(nullptr, [this](const std::string&) { ++messages; });
    }

    void Connect() {
        Finish(transport->ConnectAsync(ChatAddress(), {{"Authorization", "Bearer social-1"}}));
        ASSERT_EQ(transport->State(), WebSocketState::Open);
    }

    /// Moves the game's clock on frame by frame, giving the network a moment between frames, for as long as the
    /// transport stays open.
    void TickWhileOpen(double seconds) {
        // A second of game time is 60 frames, so 19 seconds make 1,140 passes with at least 2 ms
        // of real time each. The pause lets an answer to a ping arrive before the game's clock has
        // run far ahead.
        for (int frame = 0; frame < static_cast<int>(seconds * 60) && transport->State() == WebSocketState::Open;
             ++frame) {
            Frames();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    std::shared_ptr<ChatWebSocketClient> transport = std::make_shared<ChatWebSocketClient>();
    std::vector<std::string> closes;
    int messages = 0;
};

TEST_F(ChatHostileServerTest, AServerThatSaysNothingIsLeftAfterTwentySecondsOfGameTime) {
    server.SilenceChat(true);
    Connect();
    TickWhileOpen(19);
    EXPECT_EQ(transport->State(), WebSocketState::Open) << "a ping is sent at ten seconds, and may yet be answered";
    // Brings the total to 21 seconds, just past the limit of 20.
    TickWhileOpen(2);
    EXPECT_EQ(transport->State(), WebSocketState::Closed);
    EXPECT_THAT(closes, ElementsAre("WebSocket error: The server has said nothing for 20 seconds"));
    EXPECT_THAT(log.TakeErrors(), IsEmpty());

    server.SilenceChat(false);
    Connect();
    // Thirty seconds is longer than the limit, so the connection stays open only if answered pings
    // count as the server speaking.
    TickWhileOpen(30);
    EXPECT_EQ(transport->State(), WebSocketState::Open) << "a quiet server that answers pings is still there";
    EXPECT_THAT(closes, SizeIs(1));
}

TEST_F(ChatHostileServerTest, AFloodFillsABoundedInboxAndIsReadManyMessagesAFrame) {
    Connect();
    constexpr std::size_t kBound = WebSocketConnection::kInboxMessages;
    constexpr int kFlood = 3 * static_cast<int>(kBound);
    server.FloodChat(kChannel, kFlood);
    // No frame runs while the flood comes in, so nothing is taken from the inbox meanwhile.
    const auto bound = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    WebSocketBacklog backlog;
    // Held and dropped together are all that has arrived, so the wait ends once the whole flood is
    // accounted for, or after 20 seconds.
    while ((backlog = transport->Backlog()).held + backlog.dropped < static_cast<std::uint64_t>(kFlood) &&
           std::chrono::steady_clock::now() < bound)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(backlog.held, kBound);
    EXPECT_EQ(backlog.mostHeld, kBound);
    // With three times the bound sent and nothing read, one third is held and two thirds are
    // dropped.
    EXPECT_EQ(backlog.dropped, static_cast<std::uint64_t>(kFlood) - kBound);

    Frames();
    EXPECT_GE(messages, 32) << "a frame reads more than one message";
    // The total stops at the bound: dropped messages are never delivered later.
    ASSERT_TRUE(Await([&] { return messages == static_cast<int>(kBound); }));
    // The whole flood gives a single warning, not one for each dropped message.
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("sends faster than the game reads")));
    EXPECT_EQ(transport->Backlog().held, 0u);
    EXPECT_EQ(transport->State(), WebSocketState::Open) << "the connection outlives the flood";
}

}  // namespace

}  // namespace zarv
