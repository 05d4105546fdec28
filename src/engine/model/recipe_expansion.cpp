/*
 * Turns a recipe's JSON into plain shapes in two stages. `Inherit` merges the chain of "extends"
 * into one object, then a `Substitution` walks that object and replaces names, arithmetic and
 * conditions with values. A shape that uses another recipe sends the walk back into `Expand`, with
 * arguments already settled by the outer recipe. One depth count runs through all of these, so a
 * circle of any kind ends in an error.
 */
#include "engine/model/recipe_expansion.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/core/json.h"
#include "engine/core/json_members.h"
#include "engine/model/expression.h"
#include "engine/scene/content.h"

namespace zarv {
namespace {

// Detects circles by depth alone, so an honest chain of more than 24 steps is refused as well.
void GuardAgainstCycle(int depth, std::string_view name) {
    constexpr int kDeepest = 24;
    if (depth > kDeepest) throw ContentError(fmt::format("\"{}\" is defined in terms of itself", name));
}

void Override(Json& parameters, const Json& values, std::string_view owner) {
    for (const auto& [name, value] : values.items()) {
        // Only declared parameters can be set, so a misspelt name is an error instead of going
        // unnoticed.
        if (!parameters.contains(name)) throw ContentError(fmt::format("{} has no parameter \"{}\"", owner, name));
        parameters[name] = value;
    }
}

/// The recipe laid over all that it extends, its parameters still unspoken.
Json Inherit(std::string_view address, int depth) {
    GuardAgainstCycle(depth, address);
    Json own = ParseJson(Content::ReadText(fmt::format("models/{}.json", address)));
    const std::string base = own.value("extends", "");
    // The bottom of the chain starts with empty "params" and "shapes", so the merging below and
    // `Expand` can count on both.
    Json recipe = base.empty() ? Json{{"params", Json::object()}, {"shapes", Json::array()}} : Inherit(base, depth + 1);
    for (auto& [key, value] : own.items()) {
        if (key == "params") {
            // Adds to the inherited parameters and replaces those of the same name; unlike "with",
            // it may declare new ones.
            Member(recipe, "params").update(value);
        } else if (key == "with") {
            Override(Member(recipe, "params"), value, base);
        } else if (key == "shapes") {
            for (Json& shape : value) Member(recipe, "shapes").push_back(std::move(shape));
        } else if (key != "extends") {
            // Any other key, such as "paint", replaces the inherited value whole.
            Member(recipe, key) = std::move(value);
        }
    }
    return recipe;
}

// Declared ahead because `Substitution` and `Expand` call each other.
Json Expand(std::string_view address, const Json& arguments, int depth);

/// Speaks one recipe's parameters throughout its text.
class Substitution {
public:
    explicit Substitution(Json parameters) : parameters(std::move(parameters)) {}

    Json Apply(const Json& json, int depth) const {
        if (json.is_string()) return ApplyToText(json, depth);
        if (json.is_array()) return ApplyToList(json, depth);
        if (json.is_object()) return ApplyToObject(json, depth);
        return json;
    }

private:
    Json ValueOf(std::string_view name, int depth) const {
        GuardAgainstCycle(depth, name);
        const auto found = parameters.find(std::string(name));
        if (found == parameters.end()) throw ContentError(fmt::format("there is no parameter \"{}\"", name));
        // A parameter's value may name further parameters. The added depth stops a pair such as a
        // = "$b" and b = "$a".
        return Apply(*found, depth + 1);
    }

    Json ApplyToText(const Json& json, int depth) const {
        const std::string_view text = json.get_ref<const std::string&>();
        // The name is the whole rest of the string and its value keeps its type, so "$size" can
        // become a number, a list or an object. A "$" further in is plain text.
        if (text.starts_with('$')) return ValueOf(text.substr(1), depth);
        if (!text.starts_with('=')) return json;
        return EvaluateExpression(text.substr(1),
                                  [&](std::string_view name) { return ValueOf(name, depth).get<double>(); });
    }

    /// A parameter that holds a list of shapes or coats is spliced into the list that names it.
    Json ApplyToList(const Json& json, int depth) const {
        Json list = Json::array();
        for (const Json& element : json) {
            // Tested before the element is expanded, so the names in a dropped element are never
            // looked up. Only elements of a list are dropped this way; elsewhere the key is merely
            // removed.
            if (element.contains("when") && !Apply(element["when"], depth).get<bool>()) continue;
            Json value = Apply(element, depth);
            // A list of numbers stays one element: "$corner" holding [1, 2] gives a nested [1, 2].
            // An empty list adds nothing.
            const bool splices = element.is_string() && value.is_array() && (value.empty() || value[0].is_object());
            if (splices) {
                auto& elements = list.get_ref<Json::array_t&>();
                auto& spliced = value.get_ref<Json::array_t&>();
                elements.insert(elements.end(), std::make_move_iterator(spliced.begin()),
                                std::make_move_iterator(spliced.end()));
            } else {
                list.push_back(std::move(value));
            }
        }
        return list;
    }

    Json ApplyToObject(const Json& json, int depth) const {
        Json object = Json::object();
        for (const auto& [key, value] : json.items()) {
            if (key != "when") Member(object, key) = Apply(value, depth);
        }
        if (!object.contains("use")) return object;

        // "with" has been through this recipe's substitution above, so it hands over values, not
        // names that the used recipe would not know.
        Json used = Expand(object["use"].get<std::string>(), object.value("with", Json::object()), depth + 1);
        // A used recipe brings its shapes without their part names.
        for (Json& shape : used["shapes"]) shape.erase("part");
        // The inner group holds the used recipe's paint and scale, so they do not collide with
        // those of the shape that uses it. Its other settings, such as "motion" and "shadow", are
        // not carried over.
        Member(object, "group") = Json::array({Json{{"group", std::move(used["shapes"])},
                                                    {"paint", used.value("paint", Json::array())},
                                                    {"scale", used.value("scale", Json(1))}}});
        object.erase("use");
        object.erase("with");
        return object;
    }

    Json parameters;
};

Json Expand(std::string_view address, const Json& arguments, int depth) {
    Json recipe = Inherit(address, depth);
    // Must come before the substitution, so that values derived from a parameter follow it: with
    // "half" as "=width / 2", setting width to 6 makes half 3.
    Override(recipe["params"], arguments, address);
    const Substitution substitution(std::move(recipe["params"]));
    recipe.erase("params");
    return substitution.Apply(recipe, depth);
}

}  // namespace

Json ExpandRecipe(std::string_view address) {
    return Expand(address, Json::object(), 0);
}

}  // namespace zarv
