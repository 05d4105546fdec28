/*
 * Writes a log line or sends an analytics event from a scripted sequence, using text that content
 * supplies.
 */
#include "game/composite/nodes/report_actions.h"

#include "engine/core/log.h"
#include "platform/publisher/publisher_services.h"

namespace zarv::inline Kesra::inline Engine::inline Composite::Actions {

void Log::Describe(Fields& fields) {
    InstantAction::Describe(fields);
    fields("logMessage", logMessage);
}

void Log::Perform() {
    // Qualified, because inside this class the bare name `Log` means the node itself.
    zarv::Log::Write(LogLevel::Info, logMessage);
}

void SendVantorEvent::Describe(Fields& fields) {
    InstantAction::Describe(fields);
    fields("eventString", eventString)("includeObjectName", includeObjectName);
    fields("customEventString", customEventString)("level", level);
}

void SendVantorEvent::Validate() {
    // Goes first, since it may rename the object whose name the event can carry.
    InstantAction::Validate();
    // A name that is already there stays, even if the custom text changes later; only a direct
    // call of `UpdateEventString` replaces it.
    if (eventString.empty()) UpdateEventString();
}

void SendVantorEvent::UpdateEventString() {
    // An object "Gate" with the text "opened" gives "Gate_opened".
    eventString = includeObjectName ? GetObject().Name() + '_' + customEventString : customEventString;
}

void SendVantorEvent::Perform() {
    PublisherServices::Analytics().SendEvent(eventString, level, {});
}

}  // namespace zarv::inline Kesra::inline Engine::inline Composite::Actions
