#pragma once

#include "game/composite/scene/composite_object.h"

// The leaves that tell the developers something.
namespace zarv::inline Kesra::inline Engine::inline Composite::Actions {

class Log : public InstantAction {
public:
    void Describe(Fields& fields) override;

private:
    std::string GetCompositeName() const override { return "LOG: " + logMessage; }
    void Perform() override;

    std::string logMessage;
};

/// A marker for a debugger's breakpoint; the game passes over it.
class PauseEditor : public InstantAction {
    void Perform() override {}
};

/// Sends an analytics event without parameters.
class SendVantorEvent : public InstantAction {
public:
    void Describe(Fields& fields) override;
    void Validate() override;

    /// Makes the event's name from the custom text and, when asked for, the object's name.
    void UpdateEventString();

private:
    void Perform() override;

    std::string eventString;
    bool includeObjectName = false;
    std::string customEventString;
    int level = 0;
};

}  // namespace zarv::inline Kesra::inline Engine::inline Composite::Actions
