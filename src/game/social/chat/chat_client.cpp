/*
 * Turns chat calls into JSON frames for a WebSocket transport, and the frames that come back into
 * typed events. An outgoing message goes through Send, which writes it to the transport or, while
 * the connection is not open, parks it in the pending queue; the transport's open event starts the
 * drain of that queue. Incoming text is parsed in HandleWebSocketMessage and sorted by type in
 * ProcessMessageByType. Acknowledgements go on through HandleAckMessage to the same public event
 * that a waiting Send listens to. The queue lives in memory, and Dispose clears it.
 */
#include "game/social/chat/chat_client.h"

#include <nlohmann/json.hpp>

#include "engine/async/wait.h"
#include "engine/core/guid.h"
#include "engine/core/json.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "platform/publisher/publisher_services.h"

namespace zarv::inline QuillmorSocial {

namespace {

constexpr std::string_view kTag = "ChatClient";

void Info(const std::string& message) {
    PublisherServices::Diagnostics().Info(kTag, message);
}

void Error(const std::string& message) {
    PublisherServices::Diagnostics().Error(kTag, message);
}

// Two limits, so that the cut text plus its dots still fits the longer one: with 47 and 50, a text
// of 50 bytes stays whole and one of 51 becomes 47 bytes and three dots.
std::string Cut(const std::string& text, std::size_t keep, std::size_t longest) {
    return text.size() > longest ? text.substr(0, keep) + "..." : text;
}

/// Lets the transport finish its close after the client is gone.
Task<> CloseThenRelease(std::shared_ptr<IWebSocketClient> transport) {
    // The pointer taken by value keeps the transport alive across this wait, when the client that
    // started it may already be destroyed.
    co_await transport->CloseAsync();
    transport->Dispose();
}

}  // namespace

ChatClient::ChatClient(std::shared_ptr<IWebSocketClient> webSocketClient)
    : _webSocketClient(std::move(webSocketClient)) {
    // Tests the member because the parameter has been moved from, and does so before the first
    // subscription dereferences it.
    if (!_webSocketClient) throw std::invalid_argument("webSocketClient");
    // Each handler is registered under this object, the key by which Dispose takes them all off
    // again.
    _webSocketClient->OnOpen.Add(this, &ChatClient::HandleWebSocketOpen);
    _webSocketClient->OnClose.Add(this, &ChatClient::HandleWebSocketClose);
    _webSocketClient->OnError.Add(this, &ChatClient::HandleWebSocketError);
    _webSocketClient->OnMessage.Add(this, &ChatClient::HandleWebSocketMessage);
}

ChatClient::~ChatClient() {
    Dispose();
    // A send that waits for its acknowledgement leaves the event as it ends, which must be before the event goes.
    EndLife();
}

Task<> ChatClient::ConnectAsync(std::string url, std::string authToken) {
    if (url.empty()) throw std::invalid_argument("url");
    if (authToken.empty()) throw std::invalid_argument("authToken");
    // The masked form is for the log; the transport gets the full URL below.
    Info("ConnectAsync called with URL: " + ChatWebSocketClient::MaskToken(url));
    if (ConnectionState() == WebSocketState::Open) {
        Info("Already connected.");
        co_return;
    }
    try {
        // A normal return does not prove that the connection is open: ChatWebSocketClient reports
        // a failed connect through its OnError event and returns without throwing.
        co_await _webSocketClient->ConnectAsync(url, {{"Authorization", "Bearer " + authToken}});
    } catch (const std::exception& error) {
        Error(fmt::format("Connection failed: {}", error.what()));
        RaiseError("Connection Failed", error.what());
        RaiseStatus(false, "Connection Exception");
        throw;
    }
}

Task<> ChatClient::DisconnectAsync() {
    const WebSocketState state = ConnectionState();
    // While still connecting, the call goes on to the transport, so a connection attempt can be
    // called off too.
    if (state == WebSocketState::Closed || state == WebSocketState::Closing) co_return;
    try {
        co_await _webSocketClient->CloseAsync();
    } catch (const std::exception& error) {
        // Unlike ConnectAsync, this does not rethrow; callers learn of a failed close from the two
        // events.
        Error(fmt::format("Disconnection error - {}", error.what()));
        RaiseError("Disconnection Error", error.what());
        RaiseStatus(false, "Disconnection Exception");
    }
}

Task<std::shared_ptr<AckPayloadWrapper>> ChatClient::SendMessageAsync(std::string channelId, std::string messageType,
                                                                      std::string payload, bool waitForAck,
                                                                      CancellationToken cancellation) {
    // This is a plain function, not a coroutine, so a bad argument throws from the call itself and
    // not when the task is awaited.
    if (channelId.empty()) throw std::invalid_argument("channelId");
    if (messageType.empty()) throw std::invalid_argument("messageType");
    if (payload.empty()) throw std::invalid_argument("payload");
    // The fresh GUID becomes the frame's id, which the server's acknowledgement must carry back as
    // its source event id to release a waiting send.
    return Send({std::move(channelId), std::move(messageType), std::move(payload), Guid::NewGuid().ToString()},
                waitForAck, std::move(cancellation), true);
}

// The size limit is for logging alone: the entry that makes 51 writes the first warning, and
// nothing is refused or dropped.
void ChatClient::Queue(PendingMessage message) {
    Info("WebSocket not open, message queued: " + message.messageType + " to " + message.channelId);
    _pendingMessages.push_back(std::move(message));
    if (_pendingMessages.size() > kLargeQueue)
        Info(fmt::format("Pending messages queue is large: {} messages", _pendingMessages.size()));
}

Task<std::shared_ptr<AckPayloadWrapper>> ChatClient::Send(PendingMessage message, bool waitForAck,
                                                          CancellationToken cancellation, bool requeueOnFailure) {
    if (ConnectionState() != WebSocketState::Open) {
        // Connecting and closing queue the message quietly; a closed connection also raises an
        // error event. In each case the caller gets null at once, even when it asked to wait for
        // an acknowledgement.
        const bool closed = ConnectionState() == WebSocketState::Closed;
        Queue(std::move(message));
        if (closed)
            RaiseError("Send Error", "Not connected to the server. Message queued for delivery after reconnection.");
        co_return nullptr;
    }
    std::string text;
    try {
        // The payload is parsed so that it nests as JSON instead of going out as a quoted string:
        // {"body":"hi"} ends up as "payload":{"body":"hi"}. Bad JSON throws before anything is
        // sent and is not requeued. A message queued above has not been parsed yet, so its bad
        // JSON shows up when the queue is drained.
        text = nlohmann::ordered_json{{"id", message.sourceEventId},
                                      {"type", message.messageType},
                                      {"channel", message.channelId},
                                      {"payload", nlohmann::ordered_json::parse(message.payload)}}
                   .dump();
    } catch (const std::exception& error) {
        Error(fmt::format("JSON Serialization Error - {}", error.what()));
        RaiseError("Serialization Error", error.what());
        throw;
    }
    Info("Sending " + message.messageType + " to " + message.channelId + " with ID: " + message.sourceEventId);
    std::shared_ptr<AckPayloadWrapper> ack;
    // Takes the acknowledgement handler off on every way out, be it return, failure or
    // cancellation. The handler writes to the local ack by reference, so this guard is declared
    // after ack and is destroyed before it. The owner is unique to this send, so removing it
    // leaves the handlers of other sends alone.
    struct Listening {
        ChatClient& client;
        std::unique_ptr<Tracked> owner = std::make_unique<Tracked>();
        ~Listening() { client.MessageAcknowledged.RemoveAll(owner.get()); }
    } listening{*this};
    if (waitForAck) {
        // Subscribes before the send, since an acknowledgement that came while the send is still
        // awaited would otherwise be missed.
        MessageAcknowledged.Add(listening.owner.get(), [&ack, message](const MessageAcknowledgedEventArgs& event) {
            Info("Received ack for channel " + event.ChannelId + ", client message ID: " + event.AckInfo.SourceEventId +
                 ", message ID: " + message.sourceEventId);
            // Every waiting send hears every acknowledgement, so both the channel and the id must
            // match.
            if (event.ChannelId == message.channelId && event.AckInfo.SourceEventId == message.sourceEventId)
                ack = std::make_shared<AckPayloadWrapper>(event.AckInfo);
        });
    }
    try {
        co_await _webSocketClient->SendTextAsync(text);
    } catch (const std::exception& error) {
        Error(fmt::format("Failed to send message - {}", error.what()));
        RaiseError("Send Error", error.what());
        // The caller gets the exception although the message stays queued, so sending it again by
        // hand could deliver it twice. The drain passes false, as it keeps its own count of tries.
        if (requeueOnFailure) _pendingMessages.push_back(message);
        throw;
    }
    if (!waitForAck) co_return nullptr;
    // The clock starts once the transport has taken the text: a send that finishes at 100 gives up
    // at 110 scaled seconds.
    const double deadline = Time::Now(Clock::Scaled) + kAckTimeoutSeconds;
    try {
        // Cancelling ends the wait, not the delivery; the frame has already been handed to the
        // transport.
        co_await Until([&ack, deadline] { return ack || Time::Now(Clock::Scaled) >= deadline; }, cancellation);
    } catch (const Cancelled&) {
        Error("Failed to send message - the send was cancelled");
        RaiseError("Send Error", "The send was cancelled");
        throw;
    }
    // A timeout does not requeue, because the server may well have the message and only its answer
    // is late.
    if (!ack) {
        Error("Acknowledgment timed out for message ID: " + message.sourceEventId);
        Error("Timeout waiting for acknowledgment for message ID: " + message.sourceEventId);
        throw ChatTimeoutException("Server acknowledgment timed out");
    }
    Info("Successfully received ack for message ID: " + message.sourceEventId);
    co_return ack;
}

Task<> ChatClient::ProcessPendingMessagesAsync(CancellationToken cancellation) {
    // One drain at a time. A second call can return at once because the running loop also picks up
    // entries added while it waits.
    if (_processingPendingMessages) co_return;
    _processingPendingMessages = true;
    // Clears the flag even when a cancelled Delay throws; a flag left set would block every later
    // drain.
    struct Mark {
        bool& running;
        ~Mark() { running = false; }
    } mark{_processingPendingMessages};
    while (!cancellation.IsCancelled() && !_pendingMessages.empty()) {
        // Entries wait for the next open connection rather than cycle through the queue.
        if (ConnectionState() != WebSocketState::Open) break;
        // The entry is taken out before any await, since the queue can grow or be cleared while
        // this coroutine is suspended.
        PendingMessage entry = _pendingMessages.front();
        _pendingMessages.pop_front();
        int attempts = 0;
        while (attempts < kRetries) {
            Info(fmt::format("Attempt {}: Sending queued message: {} to {}", attempts + 1, entry.messageType,
                             entry.channelId));
            if (ConnectionState() != WebSocketState::Open) break;
            bool sent = false;
            // C++ forbids co_await inside a catch handler, so the text is carried out and the
            // pause comes after it.
            std::string failure;
            try {
                // Each try goes out under a new id, not the one made when the message was queued.
                // It neither waits for an acknowledgement nor requeues itself.
                co_await Send({entry.channelId, entry.messageType, entry.payload, Guid::NewGuid().ToString()}, false,
                              cancellation, false);
                sent = true;
            } catch (const std::exception& error) {
                failure = error.what();
            }
            if (sent) break;
            ++attempts;
            Error(fmt::format("Retry {} failed: {}", attempts, failure));
            // The pause doubles: 2, 4 and 8 scaled seconds after the first, second and third
            // failure.
            co_await Delay(static_cast<double>(1 << attempts), Clock::Scaled, cancellation);
        }
        if (attempts < kRetries && ConnectionState() != WebSocketState::Open) {
            // Goes to the front so that the queue keeps its order; the next drain starts this
            // entry with a fresh count.
            _pendingMessages.push_front(std::move(entry));
            break;
        }
        if (attempts == kRetries) {
            Error("Message dropped after 3 retries: " + entry.messageType);
            RaiseError("Send Error", "Failed to send message after multiple retries.");
        }
        // Spaces the entries out: a queue of 50 takes at least 2.5 scaled seconds.
        co_await Delay(0.05, Clock::Scaled, cancellation);
    }
}

void ChatClient::HandleWebSocketOpen() {
    // Listeners hear of the connection before queued messages go out. ChatWebSocketClient sets its
    // state to Open before this event, so the drain finds it open.
    RaiseStatus(true, "");
    ProcessPendingMessagesAsync().Forget();
}

void ChatClient::HandleWebSocketClose(const std::string& reason) {
    RaiseStatus(false, reason);
}

void ChatClient::HandleWebSocketError(const std::string& message) {
    RaiseError("WebSocket Error", message);
    const WebSocketState state = ConnectionState();
    if (state != WebSocketState::Closed && state != WebSocketState::Closing)
        RaiseStatus(false, "WebSocket Error Occurred");
}

void ChatClient::RaiseStatus(bool connected, std::string reason) {
    if (ConnectionStatusChanged.Empty()) return;
    // A subscriber's exception must stop here: thrown on through the transport's open event, it
    // would make ChatWebSocketClient treat the connection as failed.
    try {
        ConnectionStatusChanged.Invoke({connected, std::move(reason)});
    } catch (const std::exception& error) {
        Error(fmt::format("Error in ConnectionStatusChanged handler: {}", error.what()));
    }
}

void ChatClient::RaiseError(std::string title, std::string message) {
    if (ErrorOccurred.Empty()) return;
    try {
        ErrorOccurred.Invoke({std::move(title), std::move(message)});
    } catch (const std::exception& error) {
        // Only logged, since raising an error event for it would call the failing subscriber
        // again.
        Error(fmt::format("Error in ErrorOccurred handler: {}", error.what()));
    }
}

void ChatClient::HandleWebSocketMessage(const std::string& bytes) {
    if (bytes.empty()) return Error("Received empty message");
    std::string head;
    // Bytes are shown in hex with dashes, so a frame that starts with {"t gives 7B-22-74.
    for (std::size_t i = 0; i < std::min<std::size_t>(10, bytes.size()); ++i)
        head += fmt::format("{}{:02X}", i ? "-" : "", static_cast<unsigned char>(bytes[i]));
    Info("Received message bytes (first 10): " + head);
    std::string type;
    try {
        const std::string& text = bytes;
        // A cheap look at both ends before the parse; even a line break after the last brace gets
        // the frame refused.
        if (!text.starts_with('{') || !text.ends_with('}'))
            return Error("Received non-JSON message: " + Cut(text, 47, 50));
        Info("Received: " + Cut(text, 197, 200));
        const auto frame = nlohmann::json::parse(text);
        if (!frame.is_object()) return Error("Received message with invalid format");
        // A member that is absent or not a string reads as empty, so a numeric type is reported as
        // missing rather than thrown on.
        const auto member = [&](const char* name) {
            const auto found = frame.find(name);
            return found != frame.end() && found->is_string() ? found->get<std::string>() : std::string();
        };
        type = member("type");
        const std::string channel = member("channel");
        if (type.empty()) return Error("Received message with missing type");
        if (channel.empty()) return Error("Received message with missing channel");
        const auto payload = frame.find("payload");
        // An absent payload and a null one both become empty text, while an empty object becomes
        // {} and counts as present.
        const std::string payloadText = payload == frame.end() || payload->is_null() ? std::string() : payload->dump();
        // Bad records and failing subscribers are logged here with the frame's type, and so do not
        // reach the outer handlers that raise ErrorOccurred.
        try {
            ProcessMessageByType(type, channel, payloadText);
        } catch (const std::exception& error) {
            Error(fmt::format("Error processing message of type {}: {}", type, error.what()));
        }
    } catch (const nlohmann::json::exception& error) {
        Error(fmt::format("JSON Deserialization Error - {}", error.what()));
        RaiseError("Message Parse Error", error.what());
    } catch (const std::exception& error) {
        Error(fmt::format("Error handling received message - {}", error.what()));
        RaiseError("Message Handling Error", error.what());
    }
}

void ChatClient::ProcessMessageByType(const std::string& type, const std::string& channel, const std::string& payload) {
    // Types are compared without regard to case, so ACKED and acked take the same branch.
    const std::string kind = ToLower(type);
    if (kind == "message_created" || kind == "message_updated" || kind == "message_deleted" || kind == "denied" ||
        kind == "acked") {
        // A frame of these kinds means nothing without its payload.
        if (payload.empty()) return Error("Received " + kind + " without a payload");
    }
    if (kind == "message_created") {
        MessageCreated.Invoke({channel, FromJson<MessageContentPayload>(payload)});
    } else if (kind == "message_updated") {
        MessageUpdated.Invoke({channel, FromJson<MessageContentPayload>(payload)});
    } else if (kind == "message_deleted") {
        MessageDeleted.Invoke({channel, FromJson<DeletedMessagePayload>(payload)});
    } else if (kind == "denied") {
        RequestDenied.Invoke({channel, FromJson<DeniedPayload>(payload)});
    } else if (kind == "acked") {
        HandleAckMessage(channel, FromJson<AckPayloadWrapper>(payload));
    } else {
        Info("Received unhandled message type: " + type);
    }
}

void ChatClient::HandleAckMessage(const std::string& channel, const AckPayloadWrapper& ack) {
    // History comes wrapped in an acked frame and returns before MessageAcknowledged, so it does
    // not release a send that waits for its acknowledgement.
    if (ToLower(ack.PayloadType) == "history_delivered") {
        if (!ack.Payload.text.empty())
            HistoryReceived.Invoke({channel, FromJson<HistoryDeliveredPayload>(ack.Payload.text)});
        return;
    }
    try {
        // Sets the result in the matching Send, which sees it when its wait next checks.
        MessageAcknowledged.Invoke({channel, ack});
    } catch (const std::exception& error) {
        Error(fmt::format("Error invoking MessageAcknowledged: {}", error.what()));
    }
}

void ChatClient::Dispose() {
    if (_disposed) return;
    _disposed = true;
    // The handlers come off before the close, so nothing the transport raises while closing calls
    // back into this client.
    _webSocketClient->OnOpen.RemoveAll(this);
    _webSocketClient->OnClose.RemoveAll(this);
    _webSocketClient->OnError.RemoveAll(this);
    _webSocketClient->OnMessage.RemoveAll(this);
    const WebSocketState state = ConnectionState();
    // A live connection is closed in the background by a task with its own reference to the
    // transport; otherwise there is nothing to wait for.
    if (state == WebSocketState::Open || state == WebSocketState::Connecting) {
        CloseThenRelease(_webSocketClient).Forget();
    } else {
        _webSocketClient->Dispose();
    }
    _pendingMessages.clear();
}

}  // namespace zarv::inline QuillmorSocial
