/*
 * Ties the chat records to the member names used in the JSON. Each Describe passes pairs of name
 * and field to a Fields object, so a name changed here changes what is exchanged with the server.
 * RawJson stands apart: it converts its value to and from text itself, which lets a record hold a
 * payload whose shape is not yet known.
 */
#include "game/social/chat/chat_records.h"

#include <nlohmann/json.hpp>

#include "engine/core/fields.h"

namespace zarv::inline QuillmorSocial {

// The text is JSON, not the bare value: the string hi is kept with its quotes, and null becomes
// empty text.
void RawJson::ReadJson(const Json& json) {
    text = json.is_null() ? std::string() : json.dump();
}

void RawJson::WriteJson(Json& json) const {
    // Empty text turns back into null, so null survives a round trip; text that is not valid JSON
    // throws.
    json = text.empty() ? Json() : Json::parse(text);
}

void HelpRequestData::Describe(Fields& fields) {
    fields("requested", Requested)("received", Received)("senders", Senders);
}

void RewardData::Describe(Fields& fields) {
    fields("reward_id", RewardId)("max_receiver", MaxReceiver)("receivers", Receivers);
}

void JoinRequestData::Describe(Fields& fields) {
    fields("social_id", SocialId)("player_name", PlayerName)("profile_picture", ProfilePicture);
}

void PersonPairData::Describe(Fields& fields) {
    fields("social_id", SocialId)("player_name", PlayerName)("profile_picture", ProfilePicture)(
        "target_social_id", TargetSocialId)("target_player_name", TargetPlayerName)("target_profile_picture",
                                                                                    TargetProfilePicture);
}

void MemberLeftData::Describe(Fields& fields) {
    fields("social_id", SocialId)("player_name", PlayerName)("profile_picture", ProfilePicture)("team_id", TeamId);
}

void MemberRoleUpdatedData::Describe(Fields& fields) {
    // Describe is not virtual and this one hides the base's, so without this call the six person
    // members would be left out.
    PersonPairData::Describe(fields);
    fields("team_id", TeamId)("old_role", OldRole)("new_role", NewRole);
}

void MessagePayload::Describe(Fields& fields) {
    fields("text_message", TextMessage)("help_request", HelpRequest)("reward", Reward)("join_request", JoinRequest)(
        "join_accept", JoinAccept)("join_reject", JoinReject)("kick", Kick)("member_left", MemberLeft)(
        "member_role_updated", MemberRoleUpdated);
}

void MessageContentPayload::Describe(Fields& fields) {
    // The member called payload fills SpecificPayload, and payload_type beside it says which part
    // of that to read.
    fields("id", Id)("sender", SenderId)("sender_name", SenderName)("sender_profile_picture", SenderProfilePicture)(
        "sender_status", SenderStatus)("sender_badge", SenderBadge)("sender_level", SenderLevel)(
        "payload_type", PayloadType)("payload", SpecificPayload)("created_at", CreatedAt)("updated_at", UpdatedAt)(
        "version", Version)("deleted_at", DeletedAt, {.omitNull = true});
}

void DeletedMessagePayload::Describe(Fields& fields) {
    fields("id", Id);
}

void DeniedPayload::Describe(Fields& fields) {
    fields("reason", Reason)("source_event_id", SourceEventId);
}

void AckPayloadWrapper::Describe(Fields& fields) {
    // The payload stays raw here; HandleAckMessage parses it once payload_type has shown it to be
    // history.
    fields("payload_type", PayloadType)("payload", Payload)("source_event_id", SourceEventId);
}

void HistoryDeliveredPayload::Describe(Fields& fields) {
    fields("messages", Messages)("has_more", HasMore);
}

void NewMessagePayload::Describe(Fields& fields) {
    fields("body", body);
}

void RequestHelpPayload::Describe(Fields& fields) {
    fields("requested", requested);
}

void TargetMessagePayload::Describe(Fields& fields) {
    fields("target_message_id", target_message_id);
}

void GrantRewardPayload::Describe(Fields& fields) {
    fields("max_receiver", max_receiver)("reward_id", reward_id);
}

void HistoryRequestedPayload::Describe(Fields& fields) {
    fields("from_message_id", from_message_id)("limit", limit)("request_id", request_id);
}

}  // namespace zarv::inline QuillmorSocial
