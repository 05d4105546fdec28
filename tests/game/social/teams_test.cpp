/*
 * Plays a signed-in guest using teams against a test server, and checks the answers, the requests
 * sent and the lines logged. Calls enter at the manager, the team object, the service or the API
 * beneath them, so the tests can tell which layer logs a failure, wraps it or passes it on. A team
 * or member held by a test can lag behind the server, so the fixture fetches the team again where
 * the server's view matters. Taking the log's errors also empties it, which makes the order of
 * those checks matter. The last test converts records without using the server.
 */
#include <nlohmann/json.hpp>

#include "engine/core/json.h"
#include "game/social/core/social.h"
#include "game/social/teams/team_manager.h"
#include "support/social_test.h"

namespace zarv {

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class TeamsTest : public SignedInSocialTest {
protected:
    /// The failure of a task that must fail.
    template <class T>
    TeamOperationException Failure(Task<T> task) {
        // An EXPECT, since googletest's ASSERT macros return nothing and so cannot stand in a
        // function that returns a value.
        EXPECT_TRUE(Await([&] { return task.IsDone(); }));
        try {
            // Result throws the task's failure. Only a TeamOperationException is caught; another
            // type leaves the helper and fails the test.
            task.Result();
        } catch (const TeamOperationException& error) {
            return error;
        }
        // Reached only when Result returned normally. The blank exception lets the caller's own
        // checks still run and report.
        ADD_FAILURE() << "the task did not fail";
        return TeamOperationException("");
    }

    // Gives "name ROLE" for each entry in the team's own order, join requests included. The team
    // must have a member list, which a team that was not found lacks.
    std::vector<std::string> Roles(const Team& team) {
        std::vector<std::string> roles;
        for (const auto& member : *team.members) roles.push_back(member->name + " " + EnumName(member->role));
        return roles;
    }

    std::shared_ptr<Team> Fetch(const std::string& id) { return Finish(TeamManager::GetTeam(id)); }
};

TEST_F(TeamsTest, ALeaderMakesATeamAndAnswersTheTeamsNewcomers) {
    // No capacity is passed here, so the 50 checked below is the default. A sixth argument sets
    // it, as for the team "Tiny" further down.
    const auto team = Finish(TeamManager::CreateTeam("Reef Riders", 4, "We hunt at dusk", TeamType::CLOSED, 2));
    ASSERT_TRUE(team);
    EXPECT_EQ(team->id, "team-1");
    EXPECT_EQ(team->capacity, 50);
    EXPECT_EQ(team->type, TeamType::CLOSED);
    EXPECT_TRUE(team->IsMember());
    EXPECT_EQ(Finish(TeamManager::GetMyTeamId()), "team-1");

    // The last argument is the role: 0 reads back as REQUESTED, and the 3 used in later tests as
    // LEADER.
    server.AddTeamMember("team-1", "social-9", "Squid", 0);
    const auto asking = Finish(team->GetJoinRequestsAsync());
    ASSERT_EQ(asking.size(), 1u);
    EXPECT_EQ(asking[0]->id, "social-9");
    EXPECT_THAT(Roles(*Fetch("team-1")), ElementsAre("Guest LEADER", "Squid REQUESTED"));
    // The members field holds both entries listed above, while GetTeamMembers leaves out the one
    // still asking, hence 1 and not 2.
    EXPECT_EQ(Fetch("team-1")->GetTeamMembers().size(), 1u) << "a join request is no member";

    Finish(team->AcceptJoinRequestAsync("social-9"));
    auto fetched = Fetch("team-1");
    EXPECT_THAT(Roles(*fetched), ElementsAre("Guest LEADER", "Squid MEMBER"));
    // The guest comes first, so index 1 is Squid. This object is a snapshot taken before the
    // promotion.
    const auto squid = fetched->GetTeamMembers()[1];
    EXPECT_TRUE(Finish(squid->PromoteMemberAsync()));
    EXPECT_EQ(squid->role, TeamMemberRole::MEMBER) << "the role changes only with a fresh fetch";
    EXPECT_THAT(Roles(*Fetch("team-1")), ElementsAre("Guest LEADER", "Squid COLEADER"));
    // The held object still says MEMBER, yet the demotion succeeds: the server's COLEADER is what
    // gets lowered.
    EXPECT_TRUE(Finish(squid->DemoteMemberAsync()));
    EXPECT_THAT(Roles(*Fetch("team-1")), ElementsAre("Guest LEADER", "Squid MEMBER"));

    Finish(team->KickMemberAsync(squid));
    EXPECT_THAT(Roles(*Fetch("team-1")), ElementsAre("Guest LEADER"));

    // Unlike a promotion, an update is written into the held object once it finishes: the capacity
    // goes from 50 to 20 with no fetch, while the id stays.
    Finish(team->UpdateTeamInfoAsync("Reef Raiders", 3, TeamType::OPEN, "Dawn, now", 5, 20));
    EXPECT_EQ(team->name, "Reef Raiders");
    EXPECT_EQ(team->capacity, 20);
    EXPECT_EQ(team->type, TeamType::OPEN);
    EXPECT_EQ(team->id, "team-1");

    // A counter and not a flag, so that a second disposal would fail the check as well.
    int disposed = 0;
    TeamService::OnDispose.Add(nullptr, [&] { ++disposed; });
    Finish(team->LeaveAsync());
    EXPECT_EQ(disposed, 1) << "leaving ends the team's chat";
    EXPECT_EQ(Finish(TeamManager::GetMyTeamId()), "");
    EXPECT_THAT(log.TakeErrors(), IsEmpty());
}

TEST_F(TeamsTest, JoiningAnOpenTeamIsAnnouncedAndAClosedOneWaits) {
    const auto open = Finish(TeamManager::CreateTeam("Open Sea", 1, "", TeamType::OPEN, 0));
    // A player can be in one team at a time, so the guest must leave the first before making the
    // second. The server numbers teams as they are made: the open one is team-1, the closed one
    // team-2.
    Finish(open->LeaveAsync());
    const auto closed = Finish(TeamManager::CreateTeam("Closed Shell", 1, "", TeamType::CLOSED, 0));
    Finish(closed->LeaveAsync());
    // Both teams were left without their founder, so each is given a leader of its own before the
    // guest comes back.
    server.AddTeamMember("team-1", "social-7", "Crab", 3);
    server.AddTeamMember("team-2", "social-8", "Eel", 3);

    int joined = 0;
    TeamManager::OnTeamJoined.Add(nullptr, [&] { ++joined; });
    const auto suggested = Finish(TeamManager::SuggestedTeams());
    ASSERT_EQ(suggested.size(), 2u);
    // Index 1 is the closed team. Joining it finishes without a failure but only files a request,
    // so the task's end alone does not mean membership.
    Finish(suggested[1]->JoinAsync());
    EXPECT_EQ(joined, 0) << "a closed team waits for its leader";
    EXPECT_FALSE(suggested[1]->IsMember());
    EXPECT_THAT(Finish(TeamManager::GetMyJoinRequests()), ElementsAre("team-2"));

    // Here the join takes effect at once: the event fires for the first time, and the held object
    // shows the new member without a fetch.
    Finish(suggested[0]->JoinAsync());
    EXPECT_EQ(joined, 1);
    EXPECT_TRUE(suggested[0]->IsMember());
    EXPECT_THAT(Roles(*suggested[0]), ElementsAre("Crab LEADER", "Guest MEMBER"));

    EXPECT_THAT(Finish(TeamManager::Search("Shell")), testing::SizeIs(1));
    // The search must be the latest request when this is read, so no other call may come between
    // the two lines.
    EXPECT_EQ(server.Requests().back().target, "/proxy/api/v1/team/search");
}

TEST_F(TeamsTest, RefusalsAreQuietWhereTheyShouldBeAndLoudWhereTheyMatter) {
    const auto mine = Finish(TeamManager::CreateTeam("Mine", 1, "", TeamType::OPEN, 0));
    // The guest is still in "Mine", so the server refuses. The manager logs the refusal and still
    // hands the failure to the caller.
    const TeamOperationException twice = Failure(TeamManager::CreateTeam("Again", 1, "", TeamType::OPEN, 0));
    EXPECT_EQ(twice.HttpStatus, 409);
    EXPECT_EQ(twice.ErrorCode, 8);
    EXPECT_STREQ(twice.what(), "Already in a team");
    // The expected text stops at the body's opening brace, so the rest of the body is left
    // unchecked.
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(HasSubstr(
                    R"([TeamManager] Error creating team: http=409 code=8 msg="Already in a team" body="{)")));

    Finish(mine->LeaveAsync());
    // The capacity of 1 is what makes the later join fail: the guest leaves, Ray takes the one
    // place, and the guest finds the team full.
    const auto full = Finish(TeamManager::CreateTeam("Tiny", 1, "", TeamType::OPEN, 0, 1));
    Finish(full->LeaveAsync());
    server.AddTeamMember(full->id, "social-5", "Ray", 3);
    // The team object keeps a refused join to itself: the task finishes normally and only the log
    // tells. The service logs the server's reason first, then the team logs the service's wrapping
    // message.
    Finish(full->JoinAsync());
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("[TeamService] Error joining team team-2: full"),
                                              HasSubstr("[Team] Failed to join team: Failed to join team team-2")));
    EXPECT_EQ(full->name, "Tiny") << "a refused join changes nothing";

    // The same join one layer down does fail. The service wraps the server's failure, which stays
    // reachable through Inner with its code, status and body.
    const TeamOperationException joinFailure = Failure(TeamService::JoinTeamAsync(full->id));
    // Must hold before the rethrow, as std::rethrow_exception has undefined behaviour on a null
    // pointer.
    ASSERT_TRUE(joinFailure.Inner);
    try {
        std::rethrow_exception(joinFailure.Inner);
    } catch (const TeamOperationException& inner) {
        EXPECT_EQ(inner.ErrorCode, 7);
        EXPECT_EQ(inner.HttpStatus, 409);
        EXPECT_EQ(inner.Body, R"({"error_code":7,"msg":"full"})");
    }
    // Drops what the direct join logged, so that the empty log expected below speaks for the
    // update alone.
    log.TakeErrors();

    // The guest left this team and was refused on return, so the server denies the change. The
    // failure reaches the caller without a log line.
    const TeamOperationException update = Failure(full->UpdateTeamInfoAsync("Mine now", 0, TeamType::OPEN, "", 0));
    EXPECT_EQ(update.HttpStatus, 403) << "the server's own failure, unwrapped";
    EXPECT_THAT(log.TakeErrors(), IsEmpty());

    // A failed fetch yields a default team and not a null pointer, so callers can't test the
    // pointer to learn that the team is missing. Its member list is null, which GetTeamMembers and
    // IsMember both tolerate.
    const auto unknown = Fetch("team-404");
    EXPECT_EQ(unknown->id, "");
    EXPECT_EQ(unknown->capacity, 50);
    EXPECT_EQ(unknown->members, nullptr);
    EXPECT_THAT(unknown->GetTeamMembers(), IsEmpty());
    EXPECT_FALSE(unknown->IsMember());
    EXPECT_THAT(log.TakeErrors(),
                Contains(HasSubstr("[TeamManager] Error getting team: Failed to retrieve team team-404")));
}

TEST_F(TeamsTest, BadAnswersFailTheOperationWithTheirReason) {
    struct Case {
        const char* name;
        SocialTestServer::Fault fault;
        const char* message;
        // A refusal keeps its HTTP status, while an unreadable 200 or a lost connection reports 0.
        // The code is -1 when a refusal's body is not JSON, and 0 when no code was read.
        std::int64_t code, status;
    };
    const Case cases[] = {
        {"refused with a body", {.status = 409, .body = R"({"error_code":7,"msg":"full"})"}, "full", 7, 409},
        {"refused, empty", {.status = 500, .body = ""}, "Error code is null", 0, 500},
        {"refused, not json", {.status = 502, .body = "<html>"}, "Error parsing response, error: ", -1, 502},
        {"malformed", {.status = 200, .body = "{\"team_id\":"}, "", 0, 0},
        {"a list for a team", {.status = 200, .body = "[]"}, "", 0, 0},
        {"time limit", {.delaySeconds = 3}, "the time limit was reached", 0, 0},
        {"dropped mid-body", {.dropMidBody = true}, "No complete answer", 0, 0},
    };
    // Shortens the time limit to 1, so that the fault delayed by 3 seconds runs past it.
    SetRemote(R"({"team_base_timeout": 1})");
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // A fault serves one request to its path, so each case sets its own just before the call.
        server.FailNext("/team/join", each.fault);
        // Calls the API directly, so the exception is the raw one, before the service wraps it.
        const TeamOperationException error = Failure(TeamApi::Instance().JoinTeamAsync("team-1"));
        EXPECT_THAT(error.what(), HasSubstr(each.message));
        EXPECT_EQ(error.ErrorCode, each.code);
        EXPECT_EQ(error.HttpStatus, each.status);
    }
    server.FailNext("/team/detail", {.status = 201, .body = ""});
    EXPECT_EQ(Finish(TeamApi::Instance().GetTeamAsync("team-1")), nullptr) << "201 is done, without a team";
    // Only the failure itself matters here: a list where an object belongs is refused for this
    // call too.
    server.FailNext("/team/accept", {.body = "[1]"});
    Failure(TeamApi::Instance().AcceptJoinRequestAsync("social-2"));
}

TEST_F(TeamsTest, CoopEventsAndWarsAreFetchedAndScored) {
    const auto team = Finish(TeamManager::CreateTeam("Warband", 1, "", TeamType::OPEN, 0));
    TeamCoopEventResponse event = Finish(TeamManager::GetTeamCoopEvent(3));
    EXPECT_EQ(event.Id, 3);
    EXPECT_EQ(event.Name, "Kelp Harvest");
    Finish(TeamManager::IncrementTeamCoopEvent(3, 40));
    Finish(TeamManager::SetTeamCoopEventClaimed(3, 1, 1));
    // Only the finishing of this call is checked; the next fetch replaces its answer before the
    // score and the claim are read.
    event = Finish(TeamManager::CheckTeamCoopEventRewards());
    event = Finish(TeamManager::GetTeamCoopEvent(3));
    EXPECT_EQ(event.TotalScore, 40);
    ASSERT_TRUE(event.Rewards);
    EXPECT_TRUE((*event.Rewards)[0].Claimed);

    // 25 points go to phase 1 and 5 to phase 2. The whole war's ranking below therefore shows 30,
    // and that of phase 2 alone shows 5.
    Finish(TeamManager::AddWarScore("war-1", 25, 1));
    Finish(TeamManager::AddWarScore("war-1", 5, 2));
    EXPECT_EQ(server.WarScore("war-1", 1), 25);
    const auto state = Finish(TeamManager::GetWarState("war-1"));
    ASSERT_TRUE(state);
    EXPECT_EQ(state->MyTeamId, team->id);
    EXPECT_FALSE(state->IsFinished());
    EXPECT_EQ(state->EndDateUtc(), DateTime(2027, 3, 8, 10, 0, 0));
    ASSERT_TRUE(state->Phases);
    EXPECT_EQ(state->Phases->size(), 2u);

    const auto ranking = Finish(TeamManager::GetWarRanking("war-1"));
    ASSERT_TRUE(ranking && ranking->Board);
    EXPECT_EQ((*ranking->Board)[0].Score, 30);
    // The member is absent altogether, not null. GetTeamRequest differs: it writes a null team_id,
    // as the last test shows.
    EXPECT_FALSE(nlohmann::json::parse(server.Requests().back().body).contains("team_id"))
        << "a ranking without a team leaves the member out";
    const auto phase = Finish(TeamManager::GetWarPhaseRanking("war-1", 2, team->id));
    EXPECT_EQ((*phase->Board)[0].Score, 5);
    EXPECT_EQ(nlohmann::json::parse(server.Requests().back().body)["team_id"], team->id);

    // Adding a score logs in both the service and the manager and then fails for the caller.
    // Reading the state, below, logs two lines as well but answers null.
    server.FailNext("/team_war/add_score", {.status = 400, .body = R"({"error_code":2,"msg":"War is over"})"});
    Failure(TeamManager::AddWarScore("war-1", 1, 1));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("[TeamService] Error adding team war score: War is over"),
                                              HasSubstr("[TeamManager] Error adding team war score: Failed to add")));
    server.FailNext("/team_war/state", {.drop = true});
    EXPECT_EQ(Finish(TeamManager::GetWarState("war-1")), nullptr);
    EXPECT_EQ(log.TakeErrors().size(), 2u);
}

TEST_F(TeamsTest, TheHealthCheckAnswersWhetherTheServerIsUp) {
    EXPECT_TRUE(Finish(TeamManager::IsUserOnline()));
    EXPECT_THAT(log.TakeInfos(), Contains("[TEAM] Server is healthy: ok"));
    EXPECT_EQ(server.Requests().back().method, "GET");
    // The check goes out without credentials, although the player is signed in.
    EXPECT_EQ(server.Requests().back().headers.count("Authorization"), 0u);
    // A server that is down makes the answer false, with a logged error and no exception.
    server.FailNext("/", {.status = 503});
    EXPECT_FALSE(Finish(TeamManager::IsUserOnline()));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("[TEAM] Health check exception: HTTP 503")));
}

/// Records that carry the envelope need a running game.
class TeamRecords : public EngineTest {};

TEST_F(TeamRecords, WireFormsOfStatisticsWarsAndMembers) {
    UpdateStatRequest change;
    change.Op = StatOp::Set;
    EXPECT_THAT(ToJson(change), HasSubstr(R"("op":"set")"));
    // Only the exact lower-case word is matched. Upper case, a number and null all fall back to
    // Incr without an error.
    for (const char* op : {R"("SET")", "1", "null", R"("incr")"})
        EXPECT_EQ(FromJson<UpdateStatRequest>(fmt::format(R"({{"op":{}}})", op)).Op.value, StatOp::Incr) << op;
    // Shows that the fallback above is no constant answer.
    EXPECT_EQ(FromJson<UpdateStatRequest>(R"({"op":"set"})").Op.value, StatOp::Set);
    EXPECT_THAT(ToJson(GetTeamRequest{}), HasSubstr(R"("team_id":null)"));

    // A time without an offset is taken as UTC, and one with an offset is shifted: 12:00 at +02:00
    // becomes 10:00. Unreadable text gives a default DateTime and no exception.
    EXPECT_EQ(WarState::ParseUtc("2024-05-01 12:00:00"), DateTime(2024, 5, 1, 12, 0, 0));
    EXPECT_EQ(WarState::ParseUtc("2024-05-01T12:00:00+02:00"), DateTime(2024, 5, 1, 10, 0, 0));
    EXPECT_EQ(WarState::ParseUtc("not a date"), DateTime{});
    for (const char* outcome : {"", "unfinished"}) EXPECT_FALSE(WarState{.Outcome = outcome}.IsFinished());
    // The comparison is case-sensitive, so "Unfinished" counts as an outcome like "won".
    for (const char* outcome : {"won", "Unfinished"}) EXPECT_TRUE(WarState{.Outcome = outcome}.IsFinished());

    const auto member = TeamMember::FromServerModel(FromJson<TeamMemberResponse>(R"({"social_id":"s","role":2})"));
    EXPECT_EQ(member->name, "") << "a member without a profile takes the profile's defaults";
    EXPECT_EQ(member->role, TeamMemberRole::COLEADER);
    EXPECT_THAT(member->stats, IsEmpty());

    Team team;
    // The two lists hold different ids, so each lookup shows which list was searched: "kelp" is
    // found with 9, while "old" gives 0 despite its stored 4.
    team.TeamStat = std::make_shared<TeamStat>();
    team.TeamStat->PreviousObjectives =
        std::make_shared<std::vector<Objective>>(std::vector<Objective>{{.Id = "old", .Value = 4}});
    team.TeamStat->CurrentObjectives =
        std::make_shared<std::vector<Objective>>(std::vector<Objective>{{.Id = "kelp", .Value = 9}});
    EXPECT_EQ(team.GetStatValue("kelp"), 9);
    EXPECT_EQ(team.GetStatValue("old"), 0) << "previous objectives are not searched";
    EXPECT_EQ(team.GetStat(""), nullptr);
}

}  // namespace

}  // namespace zarv
