#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/publisher/social_settings.h"
#include "support/temporary_folder.h"

namespace zarv {

/// The social services on 127.0.0.1, over HTTPS with a certificate made for the test. It checks every request's
/// game id and signature and refuses a bad one with 401 as the real services do, keeps what it is sent in memory,
/// and can be told to misbehave for the next request to a path. It runs on its own thread from construction to
/// destruction.
class SocialTestServer {
public:
    static constexpr const char* kGameId = "zarvelune-test";
    static constexpr const char* kSecret = "test-secret-of-the-game";

    SocialTestServer();
    ~SocialTestServer();
    SocialTestServer(const SocialTestServer&) = delete;

    /// Both environments point at this server; development by a path of its own, so a test can tell them apart.
    SocialSettings Settings() const;
    std::string Address() const;

    /// How to answer the next request to a path, in place of the real answer.
    struct Fault {
        std::optional<int> status;
        std::optional<std::string> body;
        double delaySeconds = 0;
        /// Closes the connection without a word.
        bool drop = false;
        /// Sends the head and half of the body, then closes.
        bool dropMidBody = false;
    };
    /// `path` is the part after the proxy's base, such as "/player/save".
    void FailNext(const std::string& path, Fault fault);

    struct Received {
        std::string method;
        std::string target;
        std::map<std::string, std::string> headers;
        std::string body;
        bool development = false;
    };
    std::vector<Received> Requests() const;
    /// The requests refused for their signature or game id.
    int Refused() const;

    /// A player as the server holds it, as JSON text; empty when there is none.
    std::string PlayerJson(const std::string& socialId) const;
    /// Adds or replaces a player from its JSON record; returns its social id.
    std::string AddPlayer(const std::string& json);

    /// Puts an item in a player's inbox; `json` is its record without the owner.
    void AddInboxItem(const std::string& socialId, const std::string& json);
    /// The player's inbox as the server holds it, items marked as read included.
    std::string InboxJson(const std::string& socialId) const;
    /// Adds an honor that players may be granted.
    void AddHonor(const std::string& json);
    /// The honors granted so far.
    std::string HonorWallJson() const;

    /// Gives a board its schedule (0 for none) and entries of other players, as a JSON list of board entries.
    void SetBoard(int leaderboardId, long long next, const std::string& entries);
    /// A player's score on a board as the server holds it.
    int BoardScore(int leaderboardId, const std::string& socialId) const;

    /// Adds a player to a team as another player would, with a role from 0 (asking to join, which the team's chat
    /// hears of) to 3 (leading).
    void AddTeamMember(const std::string& teamId, const std::string& socialId, const std::string& name, int role);
    /// A team as the server holds it, as JSON text; empty when there is none.
    std::string TeamJson(const std::string& teamId) const;
    /// The score a war holds for a team's phase.
    long long WarScore(const std::string& teamWarId, int phase) const;

    /// Lists a tournament run, as a JSON record with "id", "schedule_id", "start_date", "end_date" and "state";
    /// a run of a listed tournament id replaces it.
    void SetTournament(const std::string& json);
    /// Takes a tournament off the list, and records its last run as finished for those who joined it.
    void EndTournament(int tournamentId);
    void SetServerTime(long long unixSeconds);
    /// A player's score in a run; -1 when they have not joined it.
    int TournamentScore(int tournamentId, int scheduleId, const std::string& socialId) const;
    int Claims() const;

    /// The bodies of the chat messages the server took, in order, from every connection.
    std::vector<std::string> ChatBodies() const;
    /// Every chat frame taken, as its type and channel ("connect player_social-1"), in order.
    std::vector<std::string> ChatFrames() const;
    struct ChatConnection {
        std::string target;         ///< The address's path and query.
        std::string authorization;  ///< The "Authorization" header.
    };
    /// The chat connections that were let in, in order.
    std::vector<ChatConnection> ChatConnections() const;
    /// Shows a message on a channel as the service would, and keeps it in the channel's history; `payload` is the
    /// JSON of its body. Returns the message's id.
    std::string PostChat(const std::string& channel, const std::string& sender, const std::string& senderName,
                         const std::string& payloadType, const std::string& payload);
    void DeleteChat(const std::string& channel, const std::string& id);
    /// Takes chat frames of that type without acknowledging them, while set.
    void LeaveChatUnanswered(const std::string& type, bool unanswered = true);
    /// Denies every later chat frame of that type with the reason.
    void DenyChat(const std::string& type, const std::string& reason);
    /// Drops every open chat connection at once, as a lost network would.
    void DropChatConnections();
    /// Sends every open chat connection the head of a message and part of its body, then drops it.
    void DropChatMidFrame();
    int OpenChatConnections() const;
    /// Refuses chat connections with 401 while set.
    void RefuseChat(bool refuse);
    /// Lets chat connections in while set, and then never reads them: no frame is taken and no ping answered.
    void SilenceChat(bool silent);
    /// Shows `count` text messages on a channel to every open chat connection, as fast as the network takes them,
    /// and keeps none of them in the history.
    void FloodChat(const std::string& channel, int count);

    class Impl;

private:
    TemporaryFolder folder;
    std::unique_ptr<Impl> impl;
};

}  // namespace zarv
