/*
 * Checks the inbox and the honor wall of a signed-in player against the test server. Inbox calls
 * pass through a service, which logs a failure and throws, and a manager above it, which logs
 * again and gives back an empty list or false. The honor wall answers through callbacks, which two
 * local helpers turn into plain return values by waiting. A fault set on the server replaces one
 * answer, and the call after it gets the server's own answer again.
 */
#include "game/social/boards/honor_wall.h"
#include "game/social/boards/inbox.h"
#include "game/social/core/social.h"
#include "support/social_test.h"

namespace zarv {

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class InboxAndHonorWallTest : public SignedInSocialTest {};

TEST_F(InboxAndHonorWallTest, TheInboxIsReadAndMarked) {
    EXPECT_THAT(Finish(InboxManager::GetInbox()), IsEmpty());
    // The metadata is JSON kept as a string inside JSON, so it comes out with one layer of escapes
    // removed and is not parsed further.
    server.AddInboxItem(self, R"({"id":3,"sender_social_id":"social-9","metadata":"{\"gift\":\"pearl\"}",
        "sender_player_info":{"player_name":"Eel","level":6},"created_at":"2027-03-01"})");
    server.AddInboxItem(self, R"({"id":4,"sender_social_id":"social-8","metadata":"","created_at":"2027-03-02"})");

    const std::vector<InboxItem> items = Finish(InboxManager::GetInbox());
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].Id, 3);
    EXPECT_EQ(items[0].OwnerSocialId, self);
    EXPECT_EQ(items[0].Metadata, R"({"gift":"pearl"})");
    ASSERT_TRUE(items[0].SenderPlayerInfo);
    EXPECT_EQ(items[0].SenderPlayerInfo->PlayerName, "Eel");
    EXPECT_EQ(items[1].Id, 4);

    EXPECT_TRUE(Finish(InboxManager::MarkAsRead(3)));
    EXPECT_THAT(server.InboxJson(self), HasSubstr(R"("id":3,"metadata":"{\"gift\":\"pearl\"}")"));
    EXPECT_THAT(server.InboxJson(self), HasSubstr(R"("read":true)"));
    EXPECT_THAT(log.TakeErrors(), IsEmpty());
}

TEST_F(InboxAndHonorWallTest, InboxFailuresAreLoggedAtEachLayerAndAnsweredEmpty) {
    server.FailNext("/inbox/get", {.status = 404, .body = R"({"error_code":5,"msg":"Gone"})"});
    EXPECT_THAT(Finish(InboxManager::GetInbox()), IsEmpty());
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(HasSubstr("[InboxService] Error getting inbox: Error 5: Gone"),
                            HasSubstr("[InboxManager] Error getting inbox: Failed to retrieve inbox")));

    // Both this answer and the failed one above give an empty list; only the log tells them apart.
    server.FailNext("/inbox/get", {.body = ""});
    EXPECT_THAT(Finish(InboxManager::GetInbox()), IsEmpty()) << "an empty answer is an empty inbox";
    EXPECT_THAT(log.TakeErrors(), IsEmpty());

    // The server holds no item 77, so true here rests on the status alone, as the same call
    // without the fault shows next.
    server.FailNext("/inbox/mark_as_read", {.status = 201, .body = ""});
    EXPECT_TRUE(Finish(InboxManager::MarkAsRead(77))) << "201 is done";

    EXPECT_FALSE(Finish(InboxManager::MarkAsRead(77))) << "the server knows no item 77";
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(HasSubstr("[InboxService] Error marking inbox item as read: Error 5: No such item"),
                            HasSubstr("[InboxManager] Error marking inbox item as read: Failed to mark")));

    SetRemote(R"({"inbox_base_timeout": 1})");
    // Three seconds of delay run past the limit of one second set above.
    server.FailNext("/inbox/mark_as_read", {.delaySeconds = 3});
    EXPECT_FALSE(Finish(InboxManager::MarkAsRead(77)));
    EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("the time limit was reached")));

    // Asks the service directly, so its exception reaches the test and the manager's second log
    // line does not appear.
    Task<std::vector<InboxItem>> service = InboxService::GetInboxAsync();
    server.FailNext("/inbox/get", {.drop = true});
    ASSERT_TRUE(Await([&] { return service.IsDone(); }));
    EXPECT_THROW(service.Result(), InboxOperationException);
    EXPECT_EQ(log.TakeErrors().size(), 1u);
}

TEST_F(InboxAndHonorWallTest, HonorsAreGrantedAndListed) {
    server.AddHonor(R"({"id":1,"name":"Deep Diver","description":"Reached the trench"})");
    // A null list is a valid answer, so a separate flag marks the arrival. Waiting here also keeps
    // the captured locals alive until a callback has run.
    const auto wall = [&] {
        std::shared_ptr<HonorWallResponse> honors;
        bool answered = false;
        HonorWall::Instance().GetHonors(
            [&](std::shared_ptr<HonorWallResponse> list) {
                honors = std::move(list);
                answered = true;
            },
            [&](const std::string& error) { ADD_FAILURE() << error; });
        EXPECT_TRUE(Await([&] { return answered; }));
        return honors;
    };
    // Empty text means no answer yet, so each callback has to leave some text behind.
    const auto grant = [&](int id) {
        std::string heard;
        HonorWall::Instance().GrantHonor(
            id, [&] { heard = "granted"; }, [&](const std::string& error) { heard = error; });
        EXPECT_TRUE(Await([&] { return !heard.empty(); }));
        return heard;
    };

    ASSERT_TRUE(wall());
    EXPECT_THAT(*wall(), IsEmpty());
    EXPECT_EQ(grant(1), "granted");
    EXPECT_EQ(grant(2), "No such honor") << "only the error body's message";
    const auto honors = wall();
    ASSERT_TRUE(honors);
    ASSERT_EQ(honors->size(), 1u);
    EXPECT_EQ((*honors)[0].name, "Deep Diver");
    // The honor was added without a player; the granted one carries the own player's id and name.
    EXPECT_EQ((*honors)[0].social_id, self);
    EXPECT_EQ((*honors)[0].player_name, "Guest");

    server.FailNext("/honorwall", {.status = 201});
    EXPECT_EQ(wall(), nullptr) << "201 gives no list";
}

}  // namespace

}  // namespace zarv
