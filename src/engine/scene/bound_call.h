#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/scene/component.h"

namespace zarv {

/// The visitor that a component lists its bindable operations to. An operation takes nothing or one value of a
/// field type:
///
///     void DescribeOperations(Operations& operations) override { operations("Open", this, &Clam::Open); }
class Operations {
public:
    template <class Self, class Result, class Class, class... Argument>
        requires(sizeof...(Argument) <= 1)
    Operations& operator()(std::string_view name, Self* self, Result (Class::*method)(Argument...)) {
        if (name != wanted) return *this;
        if (argument.empty() != (sizeof...(Argument) == 0)) ThrowWrongArgumentCount();
        found = [self, method, ... value = FromJson<std::decay_t<Argument>>(argument, {.strict = true})] {
            (void)(self->*method)(value...);
        };
        return *this;
    }

    /// The call of that operation with the argument's JSON text. Throws when it does not exist or does not fit.
    static std::function<void()> Bind(Component& target, std::string_view name, std::string_view argument);

private:
    Operations(std::string_view wanted, std::string_view argument) : wanted(wanted), argument(argument) {}

    [[noreturn]] void ThrowWrongArgumentCount() const;

    std::string_view wanted;
    std::string_view argument;
    std::function<void()> found;
};

/// One call that content has bound, written "path:Component.Operation" or "path:Component.Operation(json)".
/// Every component has `SetEnabled`, and "path:Transform.SetActive(true)" switches an object.
struct BoundCall {
    Ref<Component> target;
    std::string operation;
    std::string argument;

    static void ExpandShorthand(const Json& brief, Json& full);
    void Describe(Fields& fields) { fields("target", target)("operation", operation)("argument", argument); }
    void Validate() const;
    /// Does nothing once the target is destroyed.
    void Invoke() const;
};

/// A field that content fills with one call or a list of them.
struct BoundCalls {
    std::vector<BoundCall> calls;

    static void ExpandShorthand(const Json& brief, Json& full);
    void Describe(Fields& fields) { fields("calls", calls); }
    void Invoke() const;
};

}  // namespace zarv
