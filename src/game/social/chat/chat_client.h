#pragma once

#include <deque>
#include <memory>
#include <string>

#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "engine/core/event.h"
#include "engine/core/tracked.h"
#include "game/social/chat/chat_records.h"
#include "game/social/chat/chat_web_socket_client.h"

namespace zarv::inline QuillmorSocial {

struct ConnectionStatusEventArgs {
    bool IsConnected = false;
    std::string Reason;
};
struct ErrorEventArgs {
    std::string Title;
    std::string Message;
};
struct MessageCreatedEventArgs {
    std::string ChannelId;
    MessageContentPayload Message;
};
struct MessageUpdatedEventArgs {
    std::string ChannelId;
    MessageContentPayload Message;
};
struct MessageDeletedEventArgs {
    std::string ChannelId;
    DeletedMessagePayload DeletionInfo;
};
struct HistoryReceivedEventArgs {
    std::string ChannelId;
    HistoryDeliveredPayload History;
};
struct MessageAcknowledgedEventArgs {
    std::string ChannelId;
    AckPayloadWrapper AckInfo;
};
struct RequestDeniedEventArgs {
    std::string ChannelId;
    DeniedPayload DenialInfo;
};

/// A send that the server did not acknowledge in time.
class ChatTimeoutException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Speaks the chat's envelopes over one transport: sends, waits for acknowledgements, keeps what is sent while the
/// connection is down and sends it once it is up, and raises one event per kind of frame that comes in.
class ChatClient : public Tracked {
public:
    static constexpr double kAckTimeoutSeconds = 10;
    static constexpr int kRetries = 3;
    static constexpr std::size_t kLargeQueue = 50;

    explicit ChatClient(std::shared_ptr<IWebSocketClient> webSocketClient);
    ~ChatClient() override;

    Event<const ConnectionStatusEventArgs&> ConnectionStatusChanged;
    Event<const ErrorEventArgs&> ErrorOccurred;
    Event<const MessageCreatedEventArgs&> MessageCreated;
    Event<const MessageUpdatedEventArgs&> MessageUpdated;
    Event<const MessageDeletedEventArgs&> MessageDeleted;
    Event<const HistoryReceivedEventArgs&> HistoryReceived;
    Event<const MessageAcknowledgedEventArgs&> MessageAcknowledged;
    Event<const RequestDeniedEventArgs&> RequestDenied;

    WebSocketState ConnectionState() const { return _webSocketClient->State(); }
    Task<> ConnectAsync(std::string url, std::string authToken);
    Task<> DisconnectAsync();
    /// `payload` is the JSON text of the payload object. Yields the acknowledgement when asked to wait for one;
    /// otherwise, and whenever the message is queued, null.
    Task<std::shared_ptr<AckPayloadWrapper>> SendMessageAsync(std::string channelId, std::string messageType,
                                                              std::string payload, bool waitForAck,
                                                              CancellationToken cancellation = {});
    void ProcessPendingMessages() { ProcessPendingMessagesAsync().Forget(); }
    /// Sends the queue, each entry once with up to three tries; stops, keeping the rest, when the connection goes.
    Task<> ProcessPendingMessagesAsync(CancellationToken cancellation = {});
    void Dispose();

    std::size_t PendingCount() const { return _pendingMessages.size(); }

private:
    struct PendingMessage {
        std::string channelId, messageType, payload, sourceEventId;
    };

    Task<std::shared_ptr<AckPayloadWrapper>> Send(PendingMessage message, bool waitForAck,
                                                  CancellationToken cancellation, bool requeueOnFailure);
    void Queue(PendingMessage message);
    void HandleWebSocketOpen();
    void HandleWebSocketClose(const std::string& reason);
    void HandleWebSocketError(const std::string& message);
    void HandleWebSocketMessage(const std::string& bytes);
    void ProcessMessageByType(const std::string& type, const std::string& channel, const std::string& payload);
    void HandleAckMessage(const std::string& channel, const AckPayloadWrapper& ack);
    void RaiseStatus(bool connected, std::string reason);
    void RaiseError(std::string title, std::string message);

    std::shared_ptr<IWebSocketClient> _webSocketClient;
    bool _disposed = false;
    std::deque<PendingMessage> _pendingMessages;
    bool _processingPendingMessages = false;
};

}  // namespace zarv::inline QuillmorSocial
