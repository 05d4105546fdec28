/*
 * Holds the state of the social services and works out the answers from it. Route takes the lock,
 * records and checks a request, and passes it to Serve, which hands teams and tournaments to
 * functions of their own; these read and change JSON records kept in maps and give back the text
 * to send. Players, board entries and some other records come into being when first asked for.
 * Team changes also leave messages on chat channels. The helpers expect the lock to be held
 * already, while TakeFault and OpenChat take it themselves.
 */
#pragma once

// The loopback social server's insides, shared by its routes (social_test_server.cpp), its HTTPS sessions
// (social_test_server_http.cpp) and its chat connections (social_test_server_chat.cpp). Each of those builds in a file
// of its own, so that no one file instantiates both the HTTP and the websocket machinery.

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <atomic>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>
#include <deque>
#include <functional>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

#include "support/social_test_server.h"
#include "support/test_certificate.h"

namespace zarv {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using nlohmann::json;

class SocialTestServer::Impl {
public:
    static constexpr std::string_view kProxyBase = "/proxy/api/v1";
    static constexpr std::string_view kDevelopmentPrefix = "/dev";

    struct Answer {
        int status = 200;
        std::string body;
    };

    static Answer Error(int status, int code, std::string message) {
        return {status, json{{"error_code", code}, {"msg", std::move(message)}}.dump()};
    }

    // HMAC-SHA256 over the body exactly as sent, as 64 lower-case hex digits. The width of two
    // keeps a leading zero, so byte 10 adds "0a" and not "a".
    static std::string Signature(std::string_view body, std::string_view secret) {
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int length = 0;
        HMAC(EVP_sha256(), secret.data(), static_cast<int>(secret.size()),
             reinterpret_cast<const unsigned char*>(body.data()), body.size(), digest, &length);
        std::string hex;
        for (unsigned int i = 0; i < length; ++i) hex += fmt::format("{:02x}", digest[i]);
        return hex;
    }

    // Port 0 lets the system pick a free one, which is read back below, so several servers can run
    // at the same time.
    explicit Impl(const std::filesystem::path& folder)
        : certificate(TestCertificate::ForLoopback()),
          tls(asio::ssl::context::tls_server),
          acceptor(context, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)) {
        authorityFile = folder / "authority.pem";
        certificate.WriteAuthority(authorityFile);
        tls.use_certificate_chain(asio::buffer(certificate.certificatePem));
        tls.use_private_key(asio::buffer(certificate.keyPem), asio::ssl::context::pem);
        port = acceptor.local_endpoint().port();
        // The first accept is queued before the thread starts, since run returns at once when the
        // context has no work.
        Accept();
        thread = std::thread([this] { context.run(); });
    }

    ~Impl() {
        // The acceptor is in use on the server's thread, so it is closed there. Stopping leaves
        // whatever still waits without a call to its handler, and the join lasts until the handler
        // in progress returns.
        asio::post(context, [this] {
            beast::error_code ignored;
            // The returned error is the one left in the argument.
            // NOLINTNEXTLINE(bugprone-unused-return-value)
            acceptor.close(ignored);
            context.stop();
        });
        thread.join();
        // Their sockets belong to the context, which goes after them.
        silentSessions.clear();
    }

    std::string Address() const { return fmt::format("https://127.0.0.1:{}", port); }

    // Everything below is shared between the test's thread and the server's.
    mutable std::mutex lock;
    // Keyed by the path after the proxy's base. A request takes one fault from the front, so two
    // for the same path meet the next two requests to it.
    std::map<std::string, std::deque<Fault>> faults;
    // Holds refused and faulted requests too, in the order Route saw them. Chat upgrades do not
    // pass through Route and are not here.
    std::vector<Received> received;
    int refused = 0;
    // Keyed by social id. References to a record stay good while others are added, as a map does
    // not move its elements; the functions below rely on that.
    std::map<std::string, json> players;
    // From "user_id" to social id; requests without a text "user_id" share the entry of the empty
    // one.
    std::map<std::string, std::string> playersByUser;
    // Looking up a player without an inbox makes a null entry, which readers must answer as an
    // empty list; `finished` and `matches` work the same way.
    std::map<std::string, json> inboxes;
    json honorCatalogue = json::array();
    json honorWall = json::array();
    struct Board {
        long long next = 0;
        json entries = json::array();
    };
    std::map<int, Board> boards;
    std::map<std::string, json> teams;
    int nextTeam = 1;
    std::map<std::string, std::map<int, long long>> wars;
    std::map<int, json> coopEvents;
    json runs = json::array();
    long long serverTime = 1'804'000'000;
    // Keyed by tournament id and schedule id, then by social id. Having an entry is what counts as
    // having joined, even with a score of 0.
    std::map<std::pair<int, int>, std::map<std::string, int>> runScores;
    std::map<std::string, json> finished;
    std::map<std::pair<int, int>, json> matches;
    int claims = 0;
    std::vector<std::string> chatBodies;
    /// Every chat frame taken, as "type channel".
    std::vector<std::string> chatFrames;
    std::vector<ChatConnection> chatConnections;
    std::map<std::string, json> chatHistory;
    /// Frame types that are taken and never acknowledged, and those that are denied with a reason.
    std::set<std::string> unansweredChat;
    std::map<std::string, std::string> deniedChat;
    bool refuseChat = false;
    /// Chat connections let in while set are never read: no frame is taken and no ping answered.
    bool silentChat = false;
    /// A chat connection as the routes see it; the websocket under it is built apart, in social_test_server_chat.cpp.
    class ChatPeer {
    public:
        ChatPeer() = default;
        ChatPeer(const ChatPeer&) = delete;
        ChatPeer& operator=(const ChatPeer&) = delete;
        virtual ~ChatPeer() = default;
        /// Queues a text frame; frames go out in the order given.
        virtual void Send(std::string text) = 0;
        virtual void Drop() = 0;
        /// Writes the head of a text frame that promises 100 bytes, and 10 of them, then drops.
        virtual void DropMidFrame() = 0;

        // Atomic because the read handler clears it without taking the lock.
        std::atomic<bool> open = true;
        /// The player of the connection, from its address; set before the connection is shared.
        std::string socialId;
    };
    class ChatSession;
    /// The silent connections, kept open by the server since no read of theirs holds them.
    std::vector<std::shared_ptr<ChatPeer>> silentSessions;
    // Weak, so that being listed does not keep a connection alive; a finished one leaves an
    // expired pointer that readers have to skip.
    std::vector<std::weak_ptr<ChatPeer>> chatSessions;
    int nextChatMessage = 1;
    int nextPlayer = 1;

    TestCertificate certificate;
    std::filesystem::path authorityFile;

    // The server's own workings; the test reaches only what the outer class offers.
    class Session;

    void Accept();
    /// Takes over a signed-in HTTPS connection that asked for the chat, as `socialId`; a silent one is never read.
    void OpenChat(beast::ssl_stream<beast::tcp_stream> stream, http::request<http::string_body> upgrade,
                  const std::string& target, const std::string& bearer, const std::string& socialId, bool silent);

    /// A request that is not `served` is checked and recorded, and changes nothing.
    Answer Route(const Received& request, bool served) {
        // Held until the answer is made, so requests take effect one at a time and the helpers may
        // use the state. The mutex is not recursive: nothing called from here may lock it again.
        std::scoped_lock hold(lock);
        // Recorded before any check, so that the test can also see what was refused.
        received.push_back(request);
        if (request.method == "GET" && (request.target == "/" || request.target.empty())) return {200, "ok"};
        // The signature covers the raw body and is checked before any parsing. Header names are
        // compared as sent, so "gameid" would not pass for "GameID".
        if (request.headers.count("GameID") == 0 || request.headers.at("GameID") != kGameId ||
            request.headers.count("Authorization") == 0 ||
            request.headers.at("Authorization") != Signature(request.body, kSecret)) {
            ++refused;
            return Error(401, 401, "The request is not signed by this game");
        }
        // An exact match: "application/json; charset=utf-8" gets a 400 too.
        const auto type = request.headers.find("Content-Type");
        if (request.method != "POST" || type == request.headers.end() || type->second != "application/json")
            return Error(400, 400, "Expected a JSON body");
        if (!request.target.starts_with(kProxyBase)) return Error(404, 404, "No such service");
        // With exceptions turned off, text that is not JSON gives a discarded value, which is no
        // object and so ends in the 400 below.
        json body = json::parse(request.body, nullptr, false);
        if (!body.is_object()) return Error(400, 400, "The body is not a JSON object");
        // Every check has passed by now, so a faulted request is still refused when it is badly
        // signed. The caller lays the fault over this empty 200.
        if (!served) return {};
        return Serve(request.target.substr(kProxyBase.size()), body);
    }

    // Tries the paths from top to bottom and ends in a 404. A caller needs no registration: the
    // first path that asks for its player makes one.
    Answer Serve(const std::string& path, const json& body) {
        if (path == "/player") return {200, OwnPlayer(body).dump()};
        if (path == "/player/save") {
            json& player = OwnPlayer(body);
            // Only these may be changed by the client, and one left out keeps its value. The
            // social id, country and team are not among them.
            for (const char* member : {"player_name", "profile_picture", "content", "status", "badge", "level"}) {
                if (body.contains(member)) player[member] = body[member];
            }
            return {200, player.dump()};
        }
        if (path.starts_with("/player/") && path.ends_with("/detail")) {
            // Cuts off "/player/" (8) and "/detail" (7): "/player/social-1/detail" has 23
            // characters, leaving 8 for "social-1".
            const std::string id = Decode(path.substr(8, path.size() - 8 - 7));
            // Looked up with find, as [] would add a null player for an unknown id.
            const auto found = players.find(id);
            if (found == players.end()) return Error(404, 7, "No such player");
            return {200, found->second.dump()};
        }
        if (path == "/inbox/get") {
            const json& items = inboxes[OwnId(body)];
            return {200, json{{"items", items.is_null() ? json::array() : items}}.dump()};
        }
        if (path == "/inbox/mark_as_read") {
            // An item can be marked again without an error. A null inbox has nothing to loop over
            // and ends in the 404.
            for (json& item : inboxes[OwnId(body)]) {
                if (item["id"] == body.value("id", -1)) {
                    item["read"] = true;
                    return {200, "{}"};
                }
            }
            return Error(404, 5, "No such item");
        }
        if (path == "/leaderboard/get_user") return {200, BoardEntry(body.value("leaderboard_id", 0), body).dump()};
        if (path == "/leaderboard/get_board_ext") {
            Board& board = boards[body.value("leaderboard_id", 0)];
            // A copy, so the stored order is untouched. The stable sort puts the highest score
            // first and leaves equal scores in stored order.
            json records = board.entries;
            std::stable_sort(records.begin(), records.end(),
                             [](const json& a, const json& b) { return a["score"] > b["score"]; });
            const json ranking = {{"next", board.next}, {"records", records}};
            return {200, json{{"country", "ZZ"}, {"global", ranking}, {"local", ranking}}.dump()};
        }
        if (path.starts_with("/leaderboard/") && path.ends_with("/score")) {
            // 13 is the length of "/leaderboard/", and stoi stops at the first character that is
            // no digit: "12/score" gives 12. An id that does not start with a number throws.
            const int id = std::stoi(path.substr(13));
            json& entry = BoardEntry(id, body);
            const int score = body.value("score", 0);
            // With 40 stored, sending 15 with "incr" gives 55; any other operation, or none,
            // stores 15, even though it is lower.
            entry["score"] = body.value("operation", "") == "incr" ? entry["score"].get<int>() + score : score;
            return {200, entry.dump()};
        }
        if (path.starts_with("/team") || path.starts_with("/player/update_stat") ||
            path.starts_with("/player/top_stat"))
            return ServeTeams(path, body);
        if (path.starts_with("/tournament")) return ServeTournaments(path, body);
        if (path == "/honorwall") return {200, honorWall.dump()};
        if (path == "/honorwall/grant") {
            for (const json& honor : honorCatalogue) {
                if (honor["id"] == body.value("id", -1)) {
                    // A copy, so the catalogue's honor gains no owner. Granting the same honor
                    // twice adds it to the wall twice.
                    json granted = honor;
                    const json& player = OwnPlayer(body);
                    granted["social_id"] = player["social_id"];
                    granted["player_name"] = player["player_name"];
                    granted["unlocked_at"] = body.value("request_id", 0) / 1000;
                    honorWall.push_back(granted);
                    return {200, "{}"};
                }
            }
            return Error(400, 9, "No such honor");
        }
        return Error(404, 404, "No such service");
    }

    /// The caller's entry on a board, made at first sight.
    json& BoardEntry(int id, const json& body) {
        // Name and country are copied when the entry is made and are not refreshed by a later
        // save. The reference returned points into the list, so use it before another entry is
        // added.
        const json& player = OwnPlayer(body);
        json& entries = boards[id].entries;
        for (json& entry : entries) {
            if (entry["social_id"] == player["social_id"]) return entry;
        }
        entries.push_back({{"player_name", player["player_name"]},
                           {"country", player["country"]},
                           {"social_id", player["social_id"]},
                           {"profile_picture", ""},
                           {"status", 0},
                           {"badge", 0},
                           {"score", 0},
                           {"server_id", 1},
                           {"team_info", nullptr}});
        return entries.back();
    }

    // The name and level are those at the moment of joining; a later save does not reach this
    // record.
    static json MemberOf(const json& player, const std::string& teamId, int role) {
        return {
            {"social_id", player["social_id"]},
            {"team_id", teamId},
            {"role", role},
            {"score", 0},
            {"helps", 0},
            {"status", 0},
            {"player_info", {{"player_name", player["player_name"]}, {"level", player["level"]}, {"is_online", true}}},
            {"stats", json::array()}};
    }

    // Also finds a player who only asked to join (role 0), so callers must look at the role. The
    // pointer goes stale once the member list grows or shrinks.
    json* FindMember(json& team, const std::string& socialId) {
        for (json& member : team["team_members"]) {
            if (member["social_id"] == socialId) return &member;
        }
        return nullptr;
    }

    /// The team in which the player is a member proper.
    json* TeamOf(const std::string& socialId) {
        for (auto& [id, team] : teams) {
            // A request to join, role 0, does not count, so a player can wait on several teams and
            // still have none.
            if (json* member = FindMember(team, socialId); member && (*member)["role"].get<int>() > 0) return &team;
        }
        return nullptr;
    }

    // Has to follow every change to a team's members or settings: it recounts "size", which
    // decides when the team is full, and copies the team's outline into the record of each listed
    // player.
    void Recount(json& team) {
        int size = 0;
        // With roles 3, 1 and 0 the size is 2: one who is still asking takes no place.
        for (const json& member : team["team_members"]) size += member["role"].get<int>() > 0 ? 1 : 0;
        team["size"] = size;
        for (json& member : team["team_members"]) {
            // [] makes a null record for a member the server does not know as a player; the check
            // then passes over it.
            json& player = players[member["social_id"].get<std::string>()];
            if (player.is_object()) {
                json brief = team;
                brief.erase("team_members");
                player["team"] = member["role"].get<int>() > 0 ? brief : json();
            }
        }
    }

    // `mine` is null and `myRole` is -1 for a player in no team. Paths that work without a team
    // come first; what follows the `if (!mine)` line can count on `mine` being set.
    Answer ServeTeams(const std::string& path, const json& body) {
        const std::string self = OwnId(body);
        json* mine = TeamOf(self);
        const int myRole = mine ? (*FindMember(*mine, self))["role"].get<int>() : -1;
        const auto team = [&](const json& value) { return Answer{200, value.dump()}; };
        // Part of a name is enough, with case counting. Without a "search" the term is empty,
        // which is found in every name, so all teams are listed.
        if (path == "/team/suggest" || path == "/team/search") {
            const std::string term = body.value("search", "");
            json list = json::array();
            for (auto& [id, each] : teams) {
                if (each["name"].get<std::string>().find(term) != std::string::npos) list.push_back(each);
            }
            return {200, list.dump()};
        }
        if (path == "/team/detail") {
            const json id = body.value("team_id", json());
            if (!id.is_string() || !teams.contains(id.get<std::string>())) return Error(404, 4, "No such team");
            return team(teams[id.get<std::string>()]);
        }
        if (path == "/team/create") {
            if (mine) return Error(409, 8, "Already in a team");
            const std::string id = fmt::format("team-{}", nextTeam++);
            json& made = teams[id];
            // The maker leads with role 3. A capacity of 0 or less becomes 50. "size" is not set
            // here but by Recount, and joining depends on it.
            made = {{"team_id", id},
                    {"name", body.value("name", "")},
                    {"description", body.value("description", "")},
                    {"badge", body.value("badge", 0)},
                    {"capacity", body.value("capacity", 0) > 0 ? body.value("capacity", 0) : 50},
                    {"required_level", body.value("required_level", 0)},
                    {"team_type", body.value("team_type", 0)},
                    {"server_id", 1},
                    {"online_count", 1},
                    {"country", "ZZ"},
                    {"team_stat", {{"current_stats", json::array()}, {"previous_stats", json::array()}}},
                    {"team_members", json::array({MemberOf(OwnPlayer(body), id, 3)})}};
            Recount(made);
            return team(made);
        }
        if (path == "/team/join") {
            const std::string id = body.value("team_id", "");
            if (!teams.contains(id)) return Error(404, 4, "No such team");
            if (mine) return Error(409, 8, "Already in a team");
            json& joined = teams[id];
            // Those still asking are not in "size": at a capacity of 50 with 49 members and 3
            // requests, one more can come in.
            if (joined["size"].get<int>() >= joined["capacity"].get<int>()) return Error(409, 7, "full");
            // Asking twice neither adds a second entry nor sends a second message.
            if (!FindMember(joined, self)) {
                // Type 0 lets the player in at once with role 1; any other type records a request
                // with role 0 and tells the team's channel.
                const bool open = joined["team_type"] == 0;
                joined["team_members"].push_back(MemberOf(OwnPlayer(body), id, open ? 1 : 0));
                if (!open) AskToJoin(id, OwnPlayer(body));
            }
            Recount(joined);
            return team(joined);
        }
        if (path == "/team/join_requests") {
            // Also turns away a player without a team, whose role is -1, so `mine` is not null
            // below.
            if (myRole < 2) return Error(403, 6, "Not allowed");
            json list = json::array();
            for (const json& member : (*mine)["team_members"])
                if (member["role"] == 0) list.push_back(member);
            return {200, list.dump()};
        }
        if (path == "/team/player_join_requests") {
            json list = json::array();
            for (auto& [id, each] : teams)
                if (const json* member = FindMember(each, self); member && (*member)["role"] == 0)
                    list.push_back(*member);
            return {200, list.dump()};
        }
        if (path.starts_with("/team_coop_event")) {
            const int id = body.value("coop_event_id", 0);
            // One record per event id, shared by every caller and made at the first request that
            // names it.
            json& event = coopEvents[id];
            if (event.is_null()) {
                event = {{"id", id},
                         {"name", "Kelp Harvest"},
                         {"total_score", 0},
                         {"schedule_id", 1},
                         {"members", json::array()},
                         {"rewards", json::array({{{"reward_id", 1}, {"goal", 100}, {"claimed", false}}})}};
            }
            if (path == "/team_coop_event/increment")
                event["total_score"] = event["total_score"].get<long long>() + body.value("score", 0LL);
            if (path == "/team_coop_event/set_claimed") event["rewards"][0]["claimed"] = true;
            if (path == "/team_coop_event/increment" || path == "/team_coop_event/set_claimed")
                return mine ? team(*mine) : Error(403, 6, "Not in a team");
            return {200, event.dump()};
        }
        if (path.starts_with("/team_war/")) {
            const std::string war = body.value("team_war_id", "");
            auto& phases = wars[war];
            if (path == "/team_war/add_score") {
                phases[body.value("phase", 0)] += body.value("score", 0LL);
                return {200, json{{"state", json::object()}}.dump()};
            }
            if (path == "/team_war/state") {
                json list = json::array();
                for (auto& [phase, score] : phases)
                    list.push_back(
                        {{"phase", phase},
                         {"mine", {{"team_id", mine ? (*mine)["team_id"] : json()}, {"phase_score", score}}}});
                return {200, json{{"state",
                                   {{"end_date", "2027-03-08T10:00:00Z"},
                                    {"phase_1_start_date", "2027-03-01 10:00:00"},
                                    {"my_team_id", mine ? (*mine)["team_id"] : json()},
                                    {"outcome", "unfinished"},
                                    {"phases", list}}}}
                                 .dump()};
            }
            // With 30 in phase 1 and 12 in phase 2, "/team_war/ranking" gives 42, while another
            // war path asking for phase 2 gives 12. The caller is the single entry.
            long long total = 0;
            for (auto& [phase, score] : phases)
                if (path == "/team_war/ranking" || phase == body.value("phase", 0)) total += score;
            return {200, json{{"ranking", {{"board", json::array({{{"social_id", self}, {"score", total}}})}}}}.dump()};
        }
        if (!mine) return Error(403, 6, "Not in a team");
        if (path == "/team/leave") {
            // The team remains, even with nobody in it, and no new leader is chosen.
            json& left = *mine;
            auto& members = left["team_members"];
            members.erase(
                std::remove_if(members.begin(), members.end(), [&](const json& m) { return m["social_id"] == self; }),
                members.end());
            // Recount reaches only players still on the list, so the one who left is cleared by
            // hand.
            players[self]["team"] = nullptr;
            Recount(left);
            Notice(
                "team_" + left["team_id"].get<std::string>(), "system-admin", "member_left", "member_left",
                {{"social_id", self}, {"player_name", OwnPlayer(body)["player_name"]}, {"team_id", left["team_id"]}});
            return team(left);
        }
        if (path == "/team/update") {
            if (myRole < 3) return Error(403, 6, "Not allowed");
            // All six are overwritten, so the body has to carry each one; [] on a constant JSON
            // object requires the key to be there.
            for (const char* member : {"name", "description", "badge", "capacity", "required_level", "team_type"})
                (*mine)[member] = body[member];
            Recount(*mine);
            return team(*mine);
        }
        if (path == "/team/stat/increment" || path == "/team/update_stat") return team(*mine);
        if (path == "/player/update_stat" || path == "/team/top_stat" || path == "/player/top_stat")
            return path.ends_with("top_stat") ? Answer{200, "[]"} : team(*mine);
        const std::string target = body.value("target_social_id", "");
        json* member = FindMember(*mine, target);
        if (!member) return Error(404, 5, "No such member");
        if (myRole < 2) return Error(403, 6, "Not allowed");
        // The new role is worked out first and stored last, so the notice can still read the old
        // one. Promotion stops at 2 and demotion at 1; -1 means taken off the list.
        int role = (*member)["role"];
        if (path == "/team/promote_member")
            role = std::min(role + 1, 2);
        else if (path == "/team/demote_member")
            role = std::max(role - 1, 1);
        else if (path == "/team/accept")
            role = 1;
        else if (path == "/team/kick_member" || path == "/team/reject")
            role = -1;
        else
            return Error(404, 404, "No such service");
        const std::string teamId = (*mine)["team_id"];
        const json pair = {{"social_id", self},
                           {"player_name", OwnPlayer(body)["player_name"]},
                           {"target_social_id", target},
                           {"target_player_name", NameOf(target)}};
        if (path == "/team/accept") {
            Notice("team_" + teamId, "system-admin", "join_accept", "join_accept", pair);
            Notice("player_" + target, "system-admin", "join_accept", "join_accept", pair);
        } else if (path == "/team/reject") {
            Notice("team_" + teamId, "system-admin", "join_reject", "join_reject", pair);
        } else if (path == "/team/kick_member") {
            Notice("team_" + teamId, "system-admin", "kick", "kick", pair);
            Notice("player_" + target, "system-admin", "kick", "kick", pair);
        } else {
            json change = pair;
            change.update({{"team_id", teamId}, {"old_role", (*member)["role"]}, {"new_role", role}});
            Notice("team_" + teamId, "system-admin", "member_role_updated", "member_role_updated", change);
        }
        if (role < 0) {
            // `member` points into this list and must not be used after the erase.
            auto& members = (*mine)["team_members"];
            members.erase(
                std::remove_if(members.begin(), members.end(), [&](const json& m) { return m["social_id"] == target; }),
                members.end());
        } else {
            (*member)["role"] = role;
        }
        Recount(*mine);
        return team(*mine);
    }

    json* Run(int id, int schedule) {
        for (json& run : runs)
            if (run["id"] == id && run["schedule_id"] == schedule) return &run;
        return nullptr;
    }

    // Scores come out of the map by social id and the sort is stable, so equal scores stay in that
    // order: a 5, b 9, c 5 becomes b, a, c.
    json RunBoard(std::pair<int, int> run) {
        json board = json::array();
        for (const auto& [id, score] : runScores[run]) {
            const json& player = players[id];
            board.push_back({{"social_id", id}, {"player_name", player.value("player_name", "")}, {"score", score}});
        }
        std::stable_sort(board.begin(), board.end(),
                         [](const json& a, const json& b) { return a["score"] > b["score"]; });
        return board;
    }

    Answer ServeTournaments(const std::string& path, const json& body) {
        const std::string self = OwnId(body);
        const std::pair run{body.value("tournament_id", 0), body.value("schedule_id", 0)};
        const json* record = Run(run.first, run.second);
        // A run that is not listed counts as not running: `record` is null and joining or scoring
        // is refused, while boards and results can still be read.
        const bool running = record && (*record)["state"] == 1;
        if (path == "/tournament/all") return {200, json{{"server_time", serverTime}, {"tournaments", runs}}.dump()};
        if (path == "/tournament/mine") {
            json mine = json::array();
            for (const auto& [key, scores] : runScores)
                if (scores.contains(self)) mine.push_back({{"id", key.first}, {"schedule_id", key.second}});
            return {200, json{{"tournaments", mine}}.dump()};
        }
        if (path == "/tournament/result") {
            const json& list = finished[self];
            return {200, json{{"tournaments", list.is_null() ? json::array() : list}}.dump()};
        }
        if (path == "/tournament/get_board") return {200, json{{"board_players", RunBoard(run)}}.dump()};
        if (path == "/tournament/join") {
            if (!running) return Error(400, 4003, "Tournament has ended");
            // emplace leaves an existing entry alone, so joining again keeps the score.
            runScores[run].emplace(self, 0);
            return {200, json{{"board_players", RunBoard(run)}}.dump()};
        }
        if (path == "/tournament/score" || path == "/tournament/scores") {
            if (!running) return Error(400, 4003, "Tournament has ended");
            int added = body.value("score", 0);
            // One score or a list of them: scores of 5 and 7 add 12, and "added_score" reports
            // that sum, not the new total.
            if (path == "/tournament/scores") {
                added = 0;
                for (const json& each : body["player_scores"]) added += each.value("score", 0);
            }
            // [] starts a missing player at 0, so a score sent without joining also enters them.
            runScores[run][self] += added;
            return {200, json{{"added_score", added}}.dump()};
        }
        if (path == "/tournament/result/claim") {
            for (json& each : finished[self]) {
                // An entry already claimed is passed over, so claiming it a second time gets the
                // 400.
                if (each["id"] == run.first && each["schedule_id"] == run.second && !each.value("claimed", false)) {
                    each["claimed"] = true;
                    ++claims;
                    return {200, "{}"};
                }
            }
            return Error(400, 11, "Nothing to claim");
        }
        if (path == "/tournament/add_match") {
            json& list = matches[run];
            if (list.is_null()) list = json::array();
            // Matches are numbered from 1 within a run, by the length of the list before adding.
            list.push_back({{"game_id", list.size() + 1},
                            {"tournament_id", run.first},
                            {"schedule_id", run.second},
                            {"score_updates", body["score_updates"]},
                            {"created_at", "2027-03-01"}});
            return {200, "{}"};
        }
        if (path == "/tournament/list_matches") {
            const json& list = matches[run];
            return {200, (list.is_null() ? json::array() : list).dump()};
        }
        return Error(404, 404, "No such service");
    }

    /// A token signed with the game's secret, for the game's id.
    bool IsValidToken(std::string token) {
        // Cuts the rest of the query away first. The text before the last dot is signed again and
        // compared with what follows: for "aaa.bbb.ccc", "aaa.bbb" has to sign to "ccc".
        if (const auto end = token.find('&'); end != std::string::npos) token.resize(end);
        const auto last = token.rfind('.');
        if (last == std::string::npos) return false;
        std::string expected = Base64Url(HmacBytes(token.substr(0, last), kSecret));
        return token.substr(last + 1) == expected;
    }

    // The same HMAC as in Signature, but as 32 raw bytes for Base64Url to encode. The length is
    // given because the bytes can include zeros.
    static std::string HmacBytes(std::string_view data, std::string_view key) {
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int length = 0;
        HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
             reinterpret_cast<const unsigned char*>(data.data()), data.size(), digest, &length);
        return {reinterpret_cast<const char*>(digest), length};
    }

    static std::string Base64Url(std::string_view bytes) {
        // EVP_EncodeBlock adds a closing zero byte, hence the one extra. For 32 bytes, (32 + 2) /
        // 3 is 11, so there is room for 45; 44 are reported, and losing one "=" leaves 43.
        std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
        text.resize(static_cast<std::size_t>(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                                             reinterpret_cast<const unsigned char*>(bytes.data()),
                                                             static_cast<int>(bytes.size()))));
        while (!text.empty() && text.back() == '=') text.pop_back();
        for (char& each : text) each = each == '+' ? '-' : each == '/' ? '_' : each;
        return text;
    }

    void OnChatFrame(ChatPeer& from, const std::string& text);
    /// Keeps a message in its channel's history and shows it to every open connection. Runs under the lock.
    json Post(const std::string& channel, json message);
    /// A message of the service itself, or of a player, whose body is `data` under `member`.
    json Notice(const std::string& channel, const std::string& sender, const std::string& payloadType,
                const std::string& member, json data) {
        // The counter moves on inside the list, which is evaluated from left to right: the first
        // message has the id "m000001" and both times 2. It serves as a clock too, so a later
        // message has a higher time.
        return Post(channel, {{"id", fmt::format("m{:06}", nextChatMessage++)},
                              {"sender", sender},
                              {"sender_name", ""},
                              {"payload_type", payloadType},
                              {"payload", {{member, std::move(data)}}},
                              {"created_at", nextChatMessage},
                              {"updated_at", nextChatMessage}});
    }
    void AskToJoin(const std::string& teamId, const json& player) {
        Notice("team_" + teamId, player["social_id"], "join_request", "join_request",
               {{"social_id", player["social_id"]}, {"player_name", player["player_name"]}});
    }
    /// Changes a kept message, and shows the change to every open connection. Runs under the lock.
    void Update(const std::string& channel, const std::string& id, const std::function<void(json&)>& change);

    // Makes the player when it is new, so asking for the id can change the state.
    std::string OwnId(const json& body) { return OwnPlayer(body)["social_id"]; }

    std::string NameOf(const std::string& socialId) const {
        const auto found = players.find(socialId);
        return found != players.end() && found->second.is_object() ? found->second.value("player_name", "") : "";
    }

    /// The caller's player, made on its first request.
    json& OwnPlayer(const json& body) {
        const std::string user = body.value("user_id", json()).is_string() ? body["user_id"].get<std::string>() : "";
        // A new key gives an empty id, which marks a caller not seen before. Writing through the
        // reference stores the new id, such as "social-1", for the next request.
        auto& socialId = playersByUser[user];
        if (socialId.empty()) {
            socialId = fmt::format("social-{}", nextPlayer++);
            players[socialId] = json{{"player_name", "Guest"},
                                     {"country", "ZZ"},
                                     {"social_id", socialId},
                                     {"profile_picture", ""},
                                     {"content", ""},
                                     {"status", 0},
                                     {"badge", 0},
                                     {"level", 0},
                                     {"server_id", 1},
                                     {"team", nullptr},
                                     {"stats", json::array()}};
        }
        return players[socialId];
    }

    // Undoes percent escapes: "a%2Fb" becomes "a/b". A "%" without two characters after it is kept
    // as it is, "+" is not turned into a space, and "%zz" makes stoi throw.
    static std::string Decode(std::string_view text) {
        std::string decoded;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '%' && i + 2 < text.size()) {
                decoded += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
                i += 2;
            } else {
                decoded += text[i];
            }
        }
        return decoded;
    }

    std::optional<Fault> TakeFault(const std::string& target) {
        // Locks for itself, so the caller must not hold the lock. Handle calls this before the
        // signature check, so a refused request uses up a fault as well.
        std::scoped_lock hold(lock);
        std::string path = target.starts_with(kProxyBase) ? target.substr(kProxyBase.size()) : target;
        auto found = faults.find(path);
        if (found == faults.end() || found->second.empty()) return std::nullopt;
        Fault fault = found->second.front();
        found->second.pop_front();
        return fault;
    }

    // Declared after the state and before what is built on it. Members go in reverse order, so the
    // acceptor goes before the context, and handlers the context still holds are destroyed while
    // the state above is there.
    asio::io_context context;
    asio::ssl::context tls;
    tcp::acceptor acceptor;
    unsigned short port = 0;
    std::thread thread;
};

}  // namespace zarv
