/*
 * Reads the player's inbox and marks items as read, as awaitable tasks. A call descends from
 * InboxManager through InboxService and the shared InboxApi to InboxOps, which builds the JSON
 * body and makes the request. A failure climbs back the same way and changes form: the service
 * logs it and wraps it in InboxOperationException, and the manager logs that and answers with an
 * empty list or false. A caller picks the service for exceptions or the manager for a plain
 * answer.
 */
#include "game/social/boards/inbox.h"

#include "engine/core/fields.h"
#include "engine/core/static.h"
#include "game/social/core/awaited_request.h"
#include "platform/publisher/publisher_services.h"

namespace zarv::inline QuillmorSocial::inline Inbox {

namespace {

Static<std::unique_ptr<InboxApi>> api;

void LogError(std::string_view tag, std::string_view what, const std::exception& error) {
    PublisherServices::Diagnostics().Error(tag, fmt::format("{}{}", what, error.what()));
}

}  // namespace

void InboxItem::Describe(Fields& fields) {
    fields("id", Id)("owner_social_id", OwnerSocialId)("sender_social_id", SenderSocialId)(
        "sender_player_info", SenderPlayerInfo)("metadata", Metadata)("created_at", CreatedAt);
}

void InboxResponse::Describe(Fields& fields) {
    fields("items", Items);
}

void MarkAsReadRequest::Describe(Fields& fields) {
    SocialBaseData::Describe(fields);
    fields("id", Id);
}

template <class T>
Task<std::shared_ptr<T>> InboxOps::MakeRequestAsync(std::string url, std::string body) {
    return AwaitedRequest<T, std::runtime_error>(std::move(url), std::move(body),
                                                 Timeout("inbox_base_timeout", kTimeoutSeconds));
}

// Takes both strings by value, because a coroutine keeps value parameters in its own frame, while
// a reference could dangle once the caller has returned.
Task<> InboxOps::MakeVoidRequestAsync(std::string url, std::string body) {
    // Whatever the answer holds, only its outcome counts.
    struct Anything {
        void Describe(Fields&) {}
    };
    co_await MakeRequestAsync<Anything>(std::move(url), std::move(body));
}

// The body is built before the task is returned, so the request, a temporary in InboxApi, need not
// outlive this call. Turned into a coroutine, this method would hold a reference to an object that
// may be gone when it resumes.
Task<std::shared_ptr<InboxResponse>> InboxOps::GetInboxAsync(const GetInboxRequest& request) {
    return MakeRequestAsync<InboxResponse>(Endpoints().GetInboxEp, PrepareBodyJson(request));
}

Task<> InboxOps::MarkAsReadAsync(const MarkAsReadRequest& request) {
    return MakeVoidRequestAsync(Endpoints().InboxReadEp, PrepareBodyJson(request));
}

InboxApi& InboxApi::Instance() {
    if (!*api) *api = std::make_unique<InboxApi>();
    return **api;
}

Task<std::shared_ptr<InboxResponse>> InboxApi::GetInboxAsync() {
    try {
        return ops.GetInboxAsync(GetInboxRequest{});
    } catch (const std::exception& error) {
        LogError("InboxApi", "Error getting inbox: ", error);
        throw;
    }
}

Task<> InboxApi::MarkAsReadAsync(std::int32_t inboxItemId) {
    try {
        MarkAsReadRequest request;
        request.Id = inboxItemId;
        return ops.MarkAsReadAsync(request);
    } catch (const std::exception& error) {
        LogError("InboxApi", "Error marking as read: ", error);
        throw;
    }
}

Task<std::vector<InboxItem>> InboxService::GetInboxAsync() {
    std::shared_ptr<InboxResponse> answer;
    try {
        answer = co_await InboxApi::Instance().GetInboxAsync();
    } catch (const std::exception& error) {
        LogError("InboxService", "Error getting inbox: ", error);
        // current_exception gives the cause only inside the handler; outside one it is null and
        // Inner would be empty.
        throw InboxOperationException("Failed to retrieve inbox", std::current_exception());
    }
    // A missing answer and an answer without items both count as an empty inbox, not as a failure.
    if (!answer || !answer->Items) co_return std::vector<InboxItem>{};
    co_return *answer->Items;
}

Task<> InboxService::MarkAsReadAsync(std::int32_t inboxItemId) {
    try {
        co_await InboxApi::Instance().MarkAsReadAsync(inboxItemId);
    } catch (const std::exception& error) {
        LogError("InboxService", "Error marking inbox item as read: ", error);
        throw InboxOperationException("Failed to mark inbox item as read", std::current_exception());
    }
}

Task<std::vector<InboxItem>> InboxManager::GetInbox() {
    try {
        co_return co_await InboxService::GetInboxAsync();
    } catch (const std::exception& error) {
        // The text logged here is the wrapper's, "Failed to retrieve inbox"; the cause itself is
        // in the line the service logged before.
        LogError("InboxManager", "Error getting inbox: ", error);
    }
    co_return std::vector<InboxItem>{};
}

Task<bool> InboxManager::MarkAsRead(std::int32_t inboxItemId) {
    try {
        co_await InboxService::MarkAsReadAsync(inboxItemId);
        // True means that the request ended without an exception; nothing in the answer is looked
        // at.
        co_return true;
    } catch (const std::exception& error) {
        LogError("InboxManager", "Error marking inbox item as read: ", error);
    }
    co_return false;
}

}  // namespace zarv::inline QuillmorSocial::inline Inbox
