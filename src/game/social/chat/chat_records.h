/*
 * Defines the data of the chat in three layers: records that the server sends, payloads that the
 * client sends, and the message classes in which a channel's messages are kept. The first two
 * carry a Describe that ties their fields to JSON names. The message classes have none; they
 * derive from ChatMessage and are told apart by its Type. Incoming frames are read into the first
 * layer, and nothing here converts them to the third.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/field_type.h"

namespace zarv::inline QuillmorSocial {

// A declaration is enough because ChatMessage only holds a shared pointer to it; code that looks
// inside a sender needs the full class.
class TeamMember;

/// A JSON value kept as its text, for a payload whose record depends on a member beside it.
struct RawJson {
    std::string text;  ///< Empty when absent or null.

    void ReadJson(const Json& json);
    void WriteJson(Json& json) const;
};

// What the chat server sends, member by member; a member it leaves out keeps its default.

struct HelpRequestData {
    std::int32_t Requested = 0;
    std::int32_t Received = 0;
    std::vector<std::string> Senders;
    void Describe(Fields& fields);
};

struct RewardData {
    std::string RewardId;
    std::int32_t MaxReceiver = 0;
    std::vector<std::string> Receivers;
    void Describe(Fields& fields);
};

struct JoinRequestData {
    std::string SocialId, PlayerName, ProfilePicture;
    void Describe(Fields& fields);
};

/// Who acted, and on whom.
struct PersonPairData {
    std::string SocialId, PlayerName, ProfilePicture, TargetSocialId, TargetPlayerName, TargetProfilePicture;
    void Describe(Fields& fields);
};
// These three add nothing but a type of their own, so an accept cannot be passed where a kick is
// expected. They inherit Describe as it is.
struct JoinAcceptData : PersonPairData {};
struct JoinRejectData : PersonPairData {};
struct KickData : PersonPairData {};

struct MemberLeftData {
    std::string SocialId, PlayerName, ProfilePicture, TeamId;
    void Describe(Fields& fields);
};

struct MemberRoleUpdatedData : PersonPairData {
    std::string TeamId;
    std::int32_t OldRole = 0;
    std::int32_t NewRole = 0;
    // Hides the base's version rather than overriding it: called through a PersonPairData
    // reference, Describe would leave out the team and the roles.
    void Describe(Fields& fields);
};

/// The body of a message: the member that its payload type names is filled.
struct MessagePayload {
    /// None when the body has no text, which a text message must have.
    std::optional<std::string> TextMessage;
    // Each of these pointers is null until its member is read. Nothing in the record checks that
    // the filled one agrees with the payload type, so test for null before use.
    std::shared_ptr<HelpRequestData> HelpRequest;
    std::shared_ptr<RewardData> Reward;
    std::shared_ptr<JoinRequestData> JoinRequest;
    std::shared_ptr<JoinAcceptData> JoinAccept;
    std::shared_ptr<JoinRejectData> JoinReject;
    std::shared_ptr<KickData> Kick;
    std::shared_ptr<MemberLeftData> MemberLeft;
    std::shared_ptr<MemberRoleUpdatedData> MemberRoleUpdated;
    void Describe(Fields& fields);
};

/// One chat message as the server sends it.
struct MessageContentPayload {
    std::string Id;
    std::string SenderId;
    std::string SenderName;
    std::string SenderProfilePicture;
    std::int32_t SenderStatus = 0;
    std::int32_t SenderBadge = 0;
    std::int32_t SenderLevel = 0;
    std::string PayloadType;
    // Can be null itself, so it needs its own test before any of its members is looked at.
    std::shared_ptr<MessagePayload> SpecificPayload;
    std::int64_t CreatedAt = 0;
    std::int64_t UpdatedAt = 0;
    std::int64_t Version = 0;
    // Optional, so that a message without a deletion time differs from one whose time is 0.
    std::optional<std::int64_t> DeletedAt;
    void Describe(Fields& fields);
};

struct DeletedMessagePayload {
    std::string Id;
    void Describe(Fields& fields);
};

struct DeniedPayload {
    std::string Reason;
    std::string SourceEventId;
    void Describe(Fields& fields);
};

struct AckPayloadWrapper {
    std::string PayloadType;
    // Kept as text because its shape depends on PayloadType; for history_delivered it holds a
    // HistoryDeliveredPayload.
    RawJson Payload;
    // The id of the client frame being answered; Send compares it with the id it gave its own
    // frame.
    std::string SourceEventId;
    void Describe(Fields& fields);
};

struct HistoryDeliveredPayload {
    // Old messages use the same record as newly created ones, so both can be handled alike.
    std::vector<MessageContentPayload> Messages;
    bool HasMore = false;
    void Describe(Fields& fields);
};

// The payloads that the client sends.

struct EmptyPayload {
    // Adds no fields, for requests that have nothing to say beyond their type and channel.
    void Describe(Fields&) {}
};
struct NewMessagePayload {
    std::string body;
    void Describe(Fields& fields);
};
struct RequestHelpPayload {
    std::int32_t requested = 0;
    void Describe(Fields& fields);
};
struct TargetMessagePayload {
    std::string target_message_id;
    void Describe(Fields& fields);
};
struct GrantRewardPayload {
    std::int32_t max_receiver = 0;
    std::string reward_id;
    void Describe(Fields& fields);
};
struct HistoryRequestedPayload {
    std::string from_message_id;
    std::int32_t limit = 0;
    std::string request_id;
    void Describe(Fields& fields);
};

// The messages of a channel as the client keeps them.

ZARV_ENUM(ChatMessageType, TEXT, HELP, REWARD, JOIN_REQUEST, JOIN_ACCEPT, TEAM_UPDATES, JOIN_REJECT, KICK, MEMBER_LEFT,
          MEMBER_ROLE_UPDATED);

// The virtual destructor lets a message be deleted through a base pointer and makes dynamic_cast
// possible. The constructor is protected, so a plain ChatMessage cannot be made, and each class
// below passes the type that matches it.
struct ChatMessage {
    virtual ~ChatMessage() = default;

    std::string ID;
    std::string Channel;
    std::shared_ptr<TeamMember> Sender;
    ChatMessageType Type = ChatMessageType::TEXT;
    std::int64_t CreatedAt = 0;
    std::int64_t UpdatedAt = 0;

protected:
    explicit ChatMessage(ChatMessageType type) : Type(type) {}
};

struct TextMessage : ChatMessage {
    TextMessage() : ChatMessage(ChatMessageType::TEXT) {}
    std::string Text;
};

struct HelpMessage : ChatMessage {
    // The amount asked for becomes Max in place of its default: a request for 5 starts with Max 5
    // and Received 0.
    explicit HelpMessage(std::int32_t requestedAmount) : ChatMessage(ChatMessageType::HELP), Max(requestedAmount) {}
    std::int32_t Max = 0;
    std::int32_t Received = 0;
    std::vector<std::string> Senders;
    bool IsHelpedByMe = false;
    // Marks the player's own help and nothing else; Received and Senders stay as they were.
    void Help() { IsHelpedByMe = true; }
};

struct RewardMessage : ChatMessage {
    RewardMessage() : ChatMessage(ChatMessageType::REWARD) {}
    std::string RewardId;
    std::int32_t MaxReceiver = 0;
    std::vector<std::string> Receivers;
    bool IsClaimedByMe = false;
    // Sets the local mark alone; Receivers is not touched.
    void Claim() { IsClaimedByMe = true; }
};

struct JoinRequestMessage : ChatMessage {
    JoinRequestMessage() : ChatMessage(ChatMessageType::JOIN_REQUEST) {}
    std::string RequestingSocialId, RequestingPlayerName, RequestingProfilePicture;
};

/// Who acted, and on whom.
struct PersonPairMessage : ChatMessage {
    std::string SocialId, PlayerName, ProfilePicture, TargetSocialId, TargetPlayerName, TargetProfilePicture;

protected:
    using ChatMessage::ChatMessage;
};

// SocialId and its neighbours are the one who accepted, and the Target members are the one let in.
struct JoinAcceptMessage : PersonPairMessage {
    JoinAcceptMessage() : PersonPairMessage(ChatMessageType::JOIN_ACCEPT) {}
    /// Nobody accepted by hand.
    bool AutoAccepted() const { return SocialId.empty(); }
};

struct JoinRejectMessage : PersonPairMessage {
    JoinRejectMessage() : PersonPairMessage(ChatMessageType::JOIN_REJECT) {}
};

struct KickMessage : PersonPairMessage {
    KickMessage() : PersonPairMessage(ChatMessageType::KICK) {}
};

struct MemberLeftMessage : ChatMessage {
    MemberLeftMessage() : ChatMessage(ChatMessageType::MEMBER_LEFT) {}
    // Has its own fields instead of the person pair, since leaving involves one person and no
    // target.
    std::string SocialId, PlayerName, ProfilePicture, TeamId;
};

// Adds to the person pair the same three fields that MemberRoleUpdatedData adds to its own; the
// roles stay plain numbers.
struct MemberRoleUpdatedMessage : PersonPairMessage {
    MemberRoleUpdatedMessage() : PersonPairMessage(ChatMessageType::MEMBER_ROLE_UPDATED) {}
    std::string TeamId;
    std::int32_t OldRole = 0;
    std::int32_t NewRole = 0;
};

}  // namespace zarv::inline QuillmorSocial
