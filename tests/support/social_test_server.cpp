/*
 * Gives tests their controls over the social server: they seed players, teams, boards, tournaments
 * and chat, order faults, and read back what arrived. The data lives in `impl` under its `lock`,
 * and readers get copies or JSON text rather than references. Chat changes go through Post and
 * Update, which alter the history and tell the open sessions. Those two do not take the lock
 * themselves, so their callers must hold it; OnChatFrame takes it for the frames that clients
 * send.
 */
#include "support/social_test_server_impl.h"

namespace zarv {

// `folder` must be declared before `impl`, as its path is read here.
SocialTestServer::SocialTestServer() : impl(std::make_unique<Impl>(folder.Path())) {}

// Defaulted here, where Impl is a complete type, because unique_ptr needs that to delete it.
SocialTestServer::~SocialTestServer() = default;

std::string SocialTestServer::Address() const {
    return impl->Address();
}

SocialSettings SocialTestServer::Settings() const {
    SocialSettings settings;
    settings.gameId = kGameId;
    settings.gameSecret = kSecret;
    const std::string address = Address();
    // Cuts off the five letters of "https" and keeps "://" and the rest, so the address must begin
    // with that scheme.
    const std::string chat = "wss" + address.substr(5);
    const std::string dev(Impl::kDevelopmentPrefix);
    settings.production = {address, chat, address, address};
    // Both environments are the same server; only the prefix after the address sets development
    // apart.
    settings.development = {address + dev, chat + dev, address + dev, address + dev};
    settings.trustedCertificates = impl->authorityFile.string();
    return settings;
}

void SocialTestServer::FailNext(const std::string& path, Fault fault) {
    std::scoped_lock hold(impl->lock);
    // Faults are appended, so several can wait on one path.
    impl->faults[path].push_back(std::move(fault));
}

std::vector<SocialTestServer::Received> SocialTestServer::Requests() const {
    std::scoped_lock hold(impl->lock);
    return impl->received;
}

int SocialTestServer::Refused() const {
    std::scoped_lock hold(impl->lock);
    return impl->refused;
}

std::string SocialTestServer::PlayerJson(const std::string& socialId) const {
    std::scoped_lock hold(impl->lock);
    const auto found = impl->players.find(socialId);
    // An unknown player gives an empty string, which a dumped player never is.
    return found == impl->players.end() ? "" : found->second.dump();
}

std::string SocialTestServer::AddPlayer(const std::string& text) {
    const json player = json::parse(text);
    std::scoped_lock hold(impl->lock);
    // `at` throws when the id is missing, before anything is stored. An id already known has its
    // player replaced whole.
    const std::string id = player.at("social_id");
    impl->players[id] = player;
    return id;
}

void SocialTestServer::AddInboxItem(const std::string& socialId, const std::string& text) {
    json item = json::parse(text);
    // The argument wins over any owner given in the text.
    item["owner_social_id"] = socialId;
    std::scoped_lock hold(impl->lock);
    impl->inboxes[socialId].push_back(std::move(item));
}

std::string SocialTestServer::InboxJson(const std::string& socialId) const {
    std::scoped_lock hold(impl->lock);
    const auto found = impl->inboxes.find(socialId);
    return found == impl->inboxes.end() ? "[]" : found->second.dump();
}

void SocialTestServer::AddHonor(const std::string& text) {
    json honor = json::parse(text);
    std::scoped_lock hold(impl->lock);
    impl->honorCatalogue.push_back(std::move(honor));
}

std::string SocialTestServer::HonorWallJson() const {
    std::scoped_lock hold(impl->lock);
    return impl->honorWall.dump();
}

void SocialTestServer::SetBoard(int leaderboardId, long long next, const std::string& entries) {
    json list = json::parse(entries);
    std::scoped_lock hold(impl->lock);
    auto& board = impl->boards[leaderboardId];
    board.next = next;
    // A further call for the same board overwrites `next` but adds its entries to those already
    // there.
    for (json& entry : list) board.entries.push_back(std::move(entry));
}

int SocialTestServer::BoardScore(int leaderboardId, const std::string& socialId) const {
    std::scoped_lock hold(impl->lock);
    // Looking up an unknown board adds an empty one, even in this const method, since constness
    // does not carry through the `impl` pointer. The result is then -1, as for a player without an
    // entry.
    for (const json& entry : impl->boards[leaderboardId].entries) {
        if (entry["social_id"] == socialId) return entry["score"];
    }
    return -1;
}

void SocialTestServer::AddTeamMember(const std::string& teamId, const std::string& socialId, const std::string& name,
                                     int role) {
    std::scoped_lock hold(impl->lock);
    json& player = impl->players[socialId];
    // Only an unknown player is created from `name`; a known one keeps its record and the argument
    // is ignored.
    if (player.is_null()) player = {{"social_id", socialId}, {"player_name", name}, {"level", 3}};
    // Throws for an unknown team, by which time the player has been added.
    json& team = impl->teams.at(teamId);
    team["team_members"].push_back(Impl::MemberOf(player, teamId, role));
    // Comes after the push, so that the new member is in the list.
    impl->Recount(team);
    if (role == 0) impl->AskToJoin(teamId, player);
}

std::string SocialTestServer::TeamJson(const std::string& teamId) const {
    std::scoped_lock hold(impl->lock);
    const auto found = impl->teams.find(teamId);
    return found == impl->teams.end() ? "" : found->second.dump();
}

long long SocialTestServer::WarScore(const std::string& teamWarId, int phase) const {
    std::scoped_lock hold(impl->lock);
    return impl->wars[teamWarId][phase];
}

void SocialTestServer::SetTournament(const std::string& text) {
    json run = json::parse(text);
    std::scoped_lock hold(impl->lock);
    auto& runs = impl->runs;
    // Removes the run with the same id first, so a tournament is replaced rather than listed
    // twice.
    runs.erase(std::remove_if(runs.begin(), runs.end(), [&](const json& each) { return each["id"] == run["id"]; }),
               runs.end());
    runs.push_back(std::move(run));
}

void SocialTestServer::EndTournament(int tournamentId) {
    std::scoped_lock hold(impl->lock);
    auto& runs = impl->runs;
    for (json& run : runs) {
        if (run["id"] != tournamentId) continue;
        // Set before the run is copied below, so that each player's finished list holds it in its
        // ended state.
        run["state"] = 2;
        // Only players with a score under this run's schedule get it in their finished list.
        for (const auto& [id, score] : impl->runScores[{tournamentId, run["schedule_id"].get<int>()}]) {
            json& list = impl->finished[id];
            if (list.is_null()) list = json::array();
            list.push_back(run);
        }
    }
    // Erased after the loop, because erasing inside it would invalidate the iteration.
    runs.erase(std::remove_if(runs.begin(), runs.end(), [&](const json& each) { return each["id"] == tournamentId; }),
               runs.end());
}

void SocialTestServer::SetServerTime(long long unixSeconds) {
    std::scoped_lock hold(impl->lock);
    impl->serverTime = unixSeconds;
}

int SocialTestServer::TournamentScore(int tournamentId, int scheduleId, const std::string& socialId) const {
    std::scoped_lock hold(impl->lock);
    const auto& scores = impl->runScores[{tournamentId, scheduleId}];
    const auto found = scores.find(socialId);
    // -1 tells a player without a score from one who scored 0.
    return found == scores.end() ? -1 : found->second;
}

int SocialTestServer::Claims() const {
    std::scoped_lock hold(impl->lock);
    return impl->claims;
}

// Expects the lock to be held. The message goes to every open session whatever its channel, so
// clients must go by the channel in the frame.
json SocialTestServer::Impl::Post(const std::string& channel, json message) {
    json& history = chatHistory[channel];
    if (history.is_null()) history = json::array();
    history.push_back(message);
    const std::string frame = json{{"type", "message_created"}, {"channel", channel}, {"payload", message}}.dump();
    // The list holds weak pointers, so a session may already be gone; lock() then gives null and
    // it is passed over.
    for (const auto& weak : chatSessions)
        if (auto session = weak.lock(); session && session->open) session->Send(frame);
    return message;
}

void SocialTestServer::Impl::Update(const std::string& channel, const std::string& id,
                                    const std::function<void(json&)>& change) {
    // An unknown id, or a channel without history, changes nothing and sends nothing.
    for (json& message : chatHistory[channel]) {
        if (message["id"] != id) continue;
        change(message);
        // Ids and stamps draw on one counter, so an update leaves a gap in the ids: after m000007
        // and one update, the next message is m000009.
        message["updated_at"] = nextChatMessage++;
        const std::string frame = json{{"type", "message_updated"}, {"channel", channel}, {"payload", message}}.dump();
        for (const auto& weak : chatSessions)
            if (auto session = weak.lock(); session && session->open) session->Send(frame);
    }
}

void SocialTestServer::Impl::OnChatFrame(ChatPeer& from, const std::string& text) {
    // With exceptions turned off, malformed text gives a discarded value, which is not an object,
    // so the frame is dropped without being recorded.
    const json frame = json::parse(text, nullptr, false);
    if (!frame.is_object()) return;
    const std::string type = frame.value("type", "");
    const std::string channel = frame.value("channel", "");
    const json id = frame.value("id", json());
    const json payload = frame.value("payload", json::object());
    std::scoped_lock hold(lock);
    // Recorded before the checks below, so ChatFrames also lists frames that go unanswered or are
    // denied. Staying unanswered takes precedence over a denial.
    chatFrames.push_back(type + " " + channel);
    if (type == "connect" || unansweredChat.contains(type)) return;
    if (const auto denied = deniedChat.find(type); denied != deniedChat.end()) {
        from.Send(json{{"type", "denied"},
                       {"channel", channel},
                       {"payload", {{"reason", denied->second}, {"source_event_id", id}}}}
                      .dump());
        return;
    }
    if (type == "history_requested") {
        // The conditional yields a temporary copy of the history, which the reference keeps alive;
        // a channel without messages reads as an empty list.
        const json& messages = chatHistory[channel].is_null() ? json::array() : chatHistory[channel];
        const int limit = payload.value("limit", 10);
        const std::string before = payload.value("from_message_id", "");
        json page = json::array();
        bool more = false;
        // Walks from newest to oldest and inserts at the front, so the page reads oldest first.
        // With messages 1 to 5, a limit of 2 and `before` at m000004, it skips 5 and 4, takes 3
        // and 2, and finds the page full at 1: the page is 2, 3 and `more` is true.
        for (auto each = messages.rbegin(); each != messages.rend(); ++each) {
            // Comparing ids as text follows their numeric order because they are padded with zeros
            // to six digits.
            if (!before.empty() && (*each)["id"].get<std::string>() >= before) continue;
            if (static_cast<int>(page.size()) == limit) {
                // Set only when a further older message exists, so a page that ends exactly at the
                // first message reports none.
                more = true;
                break;
            }
            page.insert(page.begin(), *each);
        }
        from.Send(json{{"type", "acked"},
                       {"channel", channel},
                       {"payload",
                        {{"payload_type", "history_delivered"},
                         {"source_event_id", id},
                         {"payload", {{"messages", page}, {"has_more", more}}}}}}
                      .dump());
        return;
    }
    const std::string sender = from.socialId;
    const std::string name = NameOf(sender);
    const auto message = [&](const std::string& payloadType, json body) {
        // Braced lists are evaluated from left to right, so the id takes the counter before the
        // stamps read it: message m000007 is stamped 8.
        return Post(channel, {{"id", fmt::format("m{:06}", nextChatMessage++)},
                              {"sender", sender},
                              {"sender_name", name},
                              {"payload_type", payloadType},
                              {"payload", std::move(body)},
                              {"created_at", nextChatMessage},
                              {"updated_at", nextChatMessage}});
    };
    json answer;
    if (type == "new_message") {
        chatBodies.push_back(payload.value("body", ""));
        answer = message("text", {{"text_message", payload.value("body", "")}});
    } else if (type == "request_help") {
        answer =
            message("help_request",
                    {{"help_request",
                      {{"requested", payload.value("requested", 0)}, {"received", 0}, {"senders", json::array()}}}});
    } else if (type == "grant_reward") {
        answer = message("reward", {{"reward",
                                     {{"reward_id", payload.value("reward_id", json())},
                                      {"max_receiver", payload.value("max_receiver", 0)},
                                      {"receivers", json::array()}}}});
    } else if (type == "send_help" || type == "claim_reward") {
        const std::string target = payload.value("target_message_id", "");
        // A target of the wrong kind keeps its body, but Update still stamps and broadcasts it.
        Update(channel, target, [&](json& kept) {
            json& body = kept["payload"];
            if (type == "send_help" && body.contains("help_request")) {
                body["help_request"]["received"] = body["help_request"]["received"].get<int>() + 1;
                body["help_request"]["senders"].push_back(sender);
            } else if (type == "claim_reward" && body.contains("reward")) {
                body["reward"]["receivers"].push_back(sender);
            }
        });
        // These two types post no message of their own; the answer names the target even if no
        // message has that id.
        answer = {{"target_message_id", target}};
    } else {
        // Any other type is posted as a text message too, but is not noted in `chatBodies`.
        answer = message("text", {{"text_message", payload.value("body", "")}});
    }
    // Sent after the broadcast that Post or Update makes. The client matches it to its request by
    // `source_event_id`, the id it sent.
    from.Send(json{{"type", "acked"},
                   {"channel", channel},
                   {"payload", {{"payload_type", type}, {"source_event_id", id}, {"payload", answer}}}}
                  .dump());
}

std::vector<std::string> SocialTestServer::ChatBodies() const {
    std::scoped_lock hold(impl->lock);
    return impl->chatBodies;
}

std::vector<std::string> SocialTestServer::ChatFrames() const {
    std::scoped_lock hold(impl->lock);
    return impl->chatFrames;
}

std::vector<SocialTestServer::ChatConnection> SocialTestServer::ChatConnections() const {
    std::scoped_lock hold(impl->lock);
    return impl->chatConnections;
}

std::string SocialTestServer::PostChat(const std::string& channel, const std::string& sender,
                                       const std::string& senderName, const std::string& payloadType,
                                       const std::string& payload) {
    std::scoped_lock hold(impl->lock);
    // Posts as if from `sender` without a frame from a client, so there is no ack and neither
    // `chatFrames` nor `chatBodies` grows. A payload that is not valid JSON throws before the
    // history changes.
    json message = {{"id", fmt::format("m{:06}", impl->nextChatMessage++)},
                    {"sender", sender},
                    {"sender_name", senderName},
                    {"payload_type", payloadType},
                    {"payload", json::parse(payload)},
                    {"created_at", impl->nextChatMessage},
                    {"updated_at", impl->nextChatMessage}};
    return impl->Post(channel, std::move(message))["id"];
}

void SocialTestServer::DeleteChat(const std::string& channel, const std::string& id) {
    std::scoped_lock hold(impl->lock);
    json& history = impl->chatHistory[channel];
    if (history.is_array())
        history.erase(std::remove_if(history.begin(), history.end(), [&](const json& m) { return m["id"] == id; }),
                      history.end());
    // Sent even when no kept message had this id.
    const std::string frame = json{{"type", "message_deleted"}, {"channel", channel}, {"payload", {{"id", id}}}}.dump();
    for (const auto& weak : impl->chatSessions)
        if (auto session = weak.lock(); session && session->open) session->Send(frame);
}

void SocialTestServer::LeaveChatUnanswered(const std::string& type, bool unanswered) {
    std::scoped_lock hold(impl->lock);
    if (unanswered)
        impl->unansweredChat.insert(type);
    else
        impl->unansweredChat.erase(type);
}

void SocialTestServer::DenyChat(const std::string& type, const std::string& reason) {
    std::scoped_lock hold(impl->lock);
    // Stays in force for each later frame of that type; a second call changes the reason.
    impl->deniedChat[type] = reason;
}

void SocialTestServer::DropChatConnections() {
    std::scoped_lock hold(impl->lock);
    for (const auto& weak : impl->chatSessions) {
        if (auto session = weak.lock()) {
            // Marked closed before the drop, and the list is cleared afterwards, so no later
            // broadcast or count includes these sessions.
            session->open = false;
            session->Drop();
        }
    }
    impl->chatSessions.clear();
}

void SocialTestServer::DropChatMidFrame() {
    std::scoped_lock hold(impl->lock);
    for (const auto& weak : impl->chatSessions) {
        if (auto session = weak.lock()) {
            session->open = false;
            session->DropMidFrame();
        }
    }
    impl->chatSessions.clear();
}

int SocialTestServer::OpenChatConnections() const {
    std::scoped_lock hold(impl->lock);
    int open = 0;
    for (const auto& weak : impl->chatSessions)
        if (auto session = weak.lock(); session && session->open) ++open;
    return open;
}

void SocialTestServer::RefuseChat(bool refuse) {
    std::scoped_lock hold(impl->lock);
    impl->refuseChat = refuse;
}

void SocialTestServer::SilenceChat(bool silent) {
    std::scoped_lock hold(impl->lock);
    impl->silentChat = silent;
}

void SocialTestServer::FloodChat(const std::string& channel, int count) {
    // The lock is held until the last frame is handed over, so other chat calls wait. The messages
    // skip Post and never enter the history, so a history request does not return them.
    std::scoped_lock hold(impl->lock);
    for (const auto& weak : impl->chatSessions) {
        auto session = weak.lock();
        if (!session || !session->open) continue;
        for (int i = 0; i < count; ++i) {
            const json message = {{"id", fmt::format("flood{:07}", i)},
                                  {"channel_id", channel},
                                  {"sender", "social-9"},
                                  {"payload_type", "text"},
                                  {"payload", {{"text_message", fmt::format("flood {}", i)}}}};
            session->Send(json{{"type", "message_created"}, {"channel", channel}, {"payload", message}}.dump());
        }
    }
}

}  // namespace zarv
