#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/task.h"
#include "game/social/core/generic_response_ops.h"
#include "game/social/core/social_base_data.h"
#include "game/social/teams/team_records.h"

namespace zarv::inline QuillmorSocial::inline Inbox {

/// One item the server keeps for the player; `Metadata` is the sender's own text.
struct InboxItem {
    std::int32_t Id = 0;
    std::string OwnerSocialId;
    std::string SenderSocialId;
    std::shared_ptr<PlayerInfo> SenderPlayerInfo;
    std::string Metadata;
    std::string CreatedAt;

    void Describe(Fields& fields);
};

struct InboxResponse {
    std::shared_ptr<std::vector<InboxItem>> Items;

    void Describe(Fields& fields);
};

struct GetInboxRequest : SocialBaseData {};

struct MarkAsReadRequest : SocialBaseData {
    std::int32_t Id = 0;

    void Describe(Fields& fields);
};

/// What the inbox service fails with; `Inner` is the failure of the request beneath.
class InboxOperationException : public std::runtime_error {
public:
    explicit InboxOperationException(const std::string& message, std::exception_ptr inner = nullptr)
        : std::runtime_error(message), Inner(std::move(inner)) {}

    std::exception_ptr Inner;
};

/// The two inbox requests; failures are plain exceptions with the request's text.
class InboxOps : public GenericResponseOps {
public:
    static constexpr int kTimeoutSeconds = 30;

    template <class T>
    Task<std::shared_ptr<T>> MakeRequestAsync(std::string url, std::string body);
    Task<> MakeVoidRequestAsync(std::string url, std::string body);

    Task<std::shared_ptr<InboxResponse>> GetInboxAsync(const GetInboxRequest& request);
    Task<> MarkAsReadAsync(const MarkAsReadRequest& request);
};

class InboxApi {
public:
    static InboxApi& Instance();

    Task<std::shared_ptr<InboxResponse>> GetInboxAsync();
    Task<> MarkAsReadAsync(std::int32_t inboxItemId);

private:
    InboxOps ops;
};

/// Fails only with `InboxOperationException`.
struct InboxService {
    static Task<std::vector<InboxItem>> GetInboxAsync();
    static Task<> MarkAsReadAsync(std::int32_t inboxItemId);
};

/// Never fails: a failure is logged and answered with an empty list or false.
struct InboxManager {
    static Task<std::vector<InboxItem>> GetInbox();
    static Task<bool> MarkAsRead(std::int32_t inboxItemId);
};

}  // namespace zarv::inline QuillmorSocial::inline Inbox
