#pragma once

#include <memory>
#include <string>

#include "engine/async/task.h"
#include "engine/core/tracked.h"
#include "game/social/chat/chat_client.h"

namespace zarv::inline QuillmorSocial {

/// Listens on the player's own channel, "player_" and the social id, on the shared chat connection, and tells the
/// team service when the player is kicked from their team or taken into one. There is one at a time.
class PersonalNotificationManager : public Tracked {
public:
    /// Makes the manager for the current player, replacing one made for another, and joins the channel. Fails when
    /// the shared connection has no client yet.
    static Task<> InitializeAsync();
    static void Dispose();

    /// The current manager, or null.
    static PersonalNotificationManager* Current();
    const std::string& PersonalChannelId() const { return _personalChannelId; }
    bool IsJoined() const { return _isInitialized; }

    explicit PersonalNotificationManager(std::string socialId);
    ~PersonalNotificationManager() override;

private:
    Task<> ConnectToPersonalChannel();
    void HandleConnectionStatusChanged(bool connected);
    void HandlePersonalMessage(const MessageCreatedEventArgs& created);
    void Unsubscribe();

    std::string _socialId;
    std::string _personalChannelId;
    bool _isInitialized = false;
    bool _isConnecting = false;
    /// The client this manager listens to, so that it leaves the same one while it lasts.
    Ref<ChatClient> _client;
};

}  // namespace zarv::inline QuillmorSocial
