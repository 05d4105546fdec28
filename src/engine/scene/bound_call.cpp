/*
 * Turns the text that content gives for a call into a target, an operation and an argument, and
 * that into something callable. Binding runs the component's own listing of operations with the
 * visitor, which keeps the one whose name matches. `Validate` and `Invoke` take the same path, so
 * both meet the same errors, but only `Invoke` runs the result.
 */
#include "engine/scene/bound_call.h"

#include <nlohmann/json.hpp>

namespace zarv {

std::function<void()> Operations::Bind(Component& target, std::string_view name, std::string_view argument) {
    Operations operations(name, argument);
    // Offered first, so a component that lists its own "SetEnabled" replaces this one: a later
    // match overwrites `found`.
    operations("SetEnabled", &target, &Component::SetEnabled);
    target.DescribeOperations(operations);
    if (!operations.found) throw KeyNotFoundError(fmt::format("{} has no operation \"{}\"", target.DebugName(), name));
    return std::move(operations.found);
}

void Operations::ThrowWrongArgumentCount() const {
    throw ArgumentError(fmt::format("{} takes {} argument", wanted, argument.empty() ? "an" : "no"));
}

void BoundCall::ExpandShorthand(const Json& brief, Json& full) {
    const std::string text = brief.is_string() ? brief.get<std::string>() : "";
    // Each search starts where the last ended, so a dot in the path before the colon is passed
    // over. Without a colon the next search starts at `npos` and finds nothing, which the check on
    // `dot` catches.
    const auto colon = text.find(':');
    const auto dot = text.find('.', colon);
    const auto open = text.find('(', dot);
    if (dot == std::string::npos || (open != std::string::npos && !text.ends_with(')'))) {
        throw FormatError(fmt::format("a call is written \"path:Component.Operation\", not {}", brief.dump()));
    }
    full["target"] = text.substr(0, dot);
    full["operation"] = text.substr(dot + 1, open == std::string::npos ? open : open - dot - 1);
    // "Hall/Door:Transform.SetActive(true)" gives target "Hall/Door:Transform", operation
    // "SetActive" and argument "true"; the 2 leaves out both brackets.
    if (open != std::string::npos) full["argument"] = text.substr(open + 1, text.size() - open - 2);
}

void BoundCall::Validate() const {
    Operations::Bind(*target, operation, argument);
}

void BoundCall::Invoke() const {
    if (target) Operations::Bind(*target, operation, argument)();
}

void BoundCalls::ExpandShorthand(const Json& brief, Json& full) {
    full["calls"] = brief.is_string() ? Json::array({brief}) : brief;
}

void BoundCalls::Invoke() const {
    for (const BoundCall& call : calls) call.Invoke();
}

}  // namespace zarv
