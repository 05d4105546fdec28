/*
 * Runs the chat websocket client against a Python server in a child process and checks what the
 * client reports. The fixture reads the port that the child prints, builds the address from it and
 * writes the client's events as text into one list, in order of arrival. A test starts a client
 * task, pumps frames until it is done and then waits for the list to reach a given length. The
 * list is not cleared within a test, so its indexes and lengths are running totals.
 */
#include "game/social/chat/chat_web_socket_client.h"
#include "support/child_process.h"
#include "support/social_test.h"

namespace zarv {

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A websocket server from the system's own library, so that framing, fragments, pings and closes are checked
/// against someone else's reading of the standard.
constexpr const char* kPeer = R"(
import asyncio, sys, websockets

async def serve(ws, path):
    auth = ws.request_headers.get("Authorization", "")
    async for message in ws:
        if message == "who":
            await ws.send(auth + " " + path)
        elif message == "fragments":
            await ws.send(["{\"part\":", "\"one", "\"}"])
        elif message == "ping":
            await ws.ping()
            await ws.send(b"\x89not a ping")
            await ws.send("after the ping")
        elif message == "close":
            await ws.close(1000, "bye")
        elif message == "drop":
            ws.transport.abort()
        else:
            await ws.send(message)

async def main():
    async with websockets.serve(serve, "127.0.0.1", 0) as server:
        print(server.sockets[0].getsockname()[1], flush=True)
        await asyncio.Future()

asyncio.run(main())
)";

class ChatTransportTest : public EngineTest {
protected:
    ChatTransportTest() {
        const auto port = peer.ReadLine();
        EXPECT_TRUE(port) << peer.ErrorOutput();
        // Port 1 takes over when no port was read, so the constructor can finish after the failed
        // check. The token in the query lets a test see that the server gets it whole while the
        // log masks it.
        address = "ws://127.0.0.1:" + port.value_or("1") + "/chat?token=secret-token";
        client->OnOpen.Add(nullptr, [this] { heard.push_back("open"); });
        client->OnClose.Add(nullptr, [this](const std::string& reason) { heard.push_back("close " + reason); });
        client->OnError.Add(nullptr, [this](const std::string& message) { heard.push_back("error " + message); });
        client->OnMessage.Add(nullptr, [this](const std::string& bytes) { heard.push_back("message " + bytes); });
    }

    // Pumps frames until the condition holds. The condition is tested first, so one that already
    // holds costs no frame; after 20 seconds the answer is false.
    [[nodiscard]] bool Await(const std::function<bool()>& condition) {
        const auto bound = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > bound) return false;
            Frames();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // Result is read although it yields nothing here, because a failure kept in the task is thrown
    // from it.
    void Run(Task<> task) {
        ASSERT_TRUE(Await([&] { return task.IsDone(); }));
        task.Result();
    }

    // heardThen is the length of the whole list after the answer, not the number of new entries.
    void Say(const std::string& text, std::size_t heardThen) {
        Run(client->SendTextAsync(text));
        ASSERT_TRUE(Await([&] { return heard.size() >= heardThen; })) << text;
    }

    /// Given its program in the command line, so that it never starts before its file exists.
    ChildProcess peer{"/usr/bin/python3", {"-c", std::string(kPeer)}};
    std::string address;
    std::shared_ptr<ChatWebSocketClient> client = std::make_shared<ChatWebSocketClient>();
    std::vector<std::string> heard;
};

TEST_F(ChatTransportTest, SpeaksTheStandardToAnotherImplementation) {
    Run(client->ConnectAsync(address, {{"Authorization", "Bearer social-1"}}));
    EXPECT_EQ(client->State(), WebSocketState::Open);
    // Passes no headers, so a second connection would show up as an empty Authorization in the
    // answer to "who" below.
    Run(client->ConnectAsync(address, {}));
    EXPECT_THAT(heard, ElementsAre("open")) << "connecting while open does nothing";
    // The text before the port is 15 characters long. With port 54321 the slash is at 20, and 20 -
    // 15 gives the 5 digits.
    EXPECT_THAT(log.TakeInfos(), Contains("[ChatWebSocketClient] ConnectAsync called with URL: ws://127.0.0.1:" +
                                          address.substr(15, address.find('/', 15) - 15) + "/chat?token=***"));

    Say("who", 2);
    EXPECT_EQ(heard[1], "message Bearer social-1 /chat?token=secret-token");
    Say("fragments", 3);
    EXPECT_EQ(heard[2], R"(message {"part":"one"})") << "three fragments make one message";
    // The list grows by one although the server sends a binary message before the text; had that
    // been passed on, it would be entry 3.
    Say("ping", 4);
    EXPECT_EQ(heard[3], "message after the ping") << "the ping is answered beneath, the 0x89 message dropped";
    EXPECT_THAT(log.TakeInfos(), Contains("[ChatWebSocketClient] Received ping frame (unexpected)"));

    Say("close", 5);
    EXPECT_EQ(heard[4], "close NormalClosure");
    Frames(10);
    EXPECT_EQ(heard.size(), 5u) << "the close is told once";
    EXPECT_EQ(client->State(), WebSocketState::Closed);
    EXPECT_THAT(log.TakeErrors(), IsEmpty());
}

TEST_F(ChatTransportTest, FailuresBecomeEventsAndTheStateGoesBackToClosed) {
    EXPECT_THROW(Run(client->SendTextAsync("early")), std::logic_error);
    Run(client->ConnectAsync("ws://127.0.0.1:1/chat", {}));
    EXPECT_EQ(client->State(), WebSocketState::Closed);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_THAT(heard[0], HasSubstr("error Connection Failed: Cannot connect"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("[ChatWebSocketClient] Connection failed: ")));

    Run(client->ConnectAsync(address, {}));
    // The failed connect left one entry and the new connection adds "open", so the close is the
    // third.
    Say("drop", 3);
    EXPECT_THAT(heard[2], HasSubstr("close WebSocket error: "));
    EXPECT_EQ(client->State(), WebSocketState::Closed);

    Run(client->ConnectAsync(address, {}));
    EXPECT_EQ(client->State(), WebSocketState::Open) << "a dropped connection can be made again";
    Run(client->CloseAsync());
    Run(client->CloseAsync());
    EXPECT_EQ(client->State(), WebSocketState::Closed);
    EXPECT_THAT(log.TakeErrors(), IsEmpty());
}

}  // namespace

}  // namespace zarv
