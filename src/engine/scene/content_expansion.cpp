/*
 * Turns the JSON of content files into its finished form by recursion: a file is parsed, given its
 * arguments, and laid over the expanded form of what it extends. Records merge member by member;
 * the objects of scenes and templates also settle component shorthands and children that override
 * inherited ones. Parameters are spoken before the base is looked up, so they may stand in
 * "extends" and "with" too. Each call has its own `Expander`, while parsed files and the list of
 * extended templates are shared between calls.
 */
#include "engine/scene/content_expansion.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/json.h"
#include "engine/core/json_members.h"
#include "engine/core/static.h"
#include "engine/scene/application.h"
#include "engine/scene/content.h"

namespace zarv {
namespace {

constexpr std::string_view kTemplates = "templates";

/// The files parsed since the outermost build began: a build reads the same base templates many times over, but
/// once it is done their JSON would only take room, several megabytes of it, for the rest of the game.
Static<std::map<std::string, Json>> parsedFiles;
Static<std::set<std::string>> extendedTemplates;
Static<int> buildsUnderWay;

// The reference leads into a map, so it holds while other files are added, until the map is
// cleared. A read or parse that throws leaves no entry.
const Json& Parsed(const std::string& file) {
    auto found = parsedFiles->find(file);
    if (found == parsedFiles->end()) found = parsedFiles->emplace(file, ParseJson(Content::ReadText(file))).first;
    return found->second;
}

// Moves the member out, so that what is left can be merged as plain content. A missing member and
// one written as null both give null.
Json Take(Json& object, const std::string& key) {
    const auto found = object.find(key);
    if (found == object.end()) return {};
    Json value = std::move(*found);
    object.erase(found);
    return value;
}

// With a "count" of 3, "x${count}" becomes "x3". Text values go in without quotes, others as their
// JSON.
std::string Interpolate(std::string text, const Json& parameters) {
    for (auto open = text.find("${"); open != std::string::npos; open = text.find("${", open)) {
        const auto close = text.find('}', open);
        const auto value = parameters.find(text.substr(open + 2, close - open - 2));
        if (close == std::string::npos || value == parameters.end()) {
            throw FormatError(fmt::format("unknown parameter in \"{}\"", text));
        }
        const std::string replacement = value->is_string() ? value->get<std::string>() : value->dump();
        text.replace(open, close - open + 1, replacement);
        // Steps past what was put in, so that a "${" inside a parameter's value is not read again,
        // which might never end.
        open += replacement.size();
    }
    return text;
}

/// Speaks the parameters throughout the value, in place. A member or an element that a null parameter stands for is
/// left out.
void Substitute(Json& json, const Json& parameters) {
    if (json.is_string()) {
        const auto& text = json.get_ref<const std::string&>();
        // Most texts name no parameter: they stay as they are rather than being made again.
        if (!text.starts_with('$') && text.find("${") == std::string::npos) return;
        // A text that is "$" and a parameter's name takes the value with its type: "$count" gives
        // the number 3, but "${count}" the text "3".
        const auto whole = text.starts_with('$') ? parameters.find(text.substr(1)) : parameters.end();
        json = whole != parameters.end() ? *whole : Json(Interpolate(text, parameters));
        return;
    }
    if (json.is_primitive()) return;
    // True when the value is to be left out.
    const auto substituteAway = [&](Json& value) {
        // A null written in the file stays; only one that a parameter brought in counts as left
        // out.
        const bool wasNull = value.is_null();
        Substitute(value, parameters);
        return value.is_null() && !wasNull;
    };
    if (json.is_array()) {
        auto& elements = json.get_ref<Json::array_t&>();
        auto kept = elements.begin();
        for (auto element = elements.begin(); element != elements.end(); ++element) {
            if (substituteAway(*element)) continue;
            if (kept != element) *kept = std::move(*element);
            ++kept;
        }
        elements.erase(kept, elements.end());
        return;
    }
    auto& members = json.get_ref<Json::object_t&>();
    const bool namesChange =
        std::ranges::any_of(members, [](const auto& member) { return member.first.find("${") != std::string::npos; });
    if (!namesChange) {
        std::vector<bool> away;
        away.reserve(members.size());
        for (auto& [name, value] : members) away.push_back(substituteAway(value));
        if (std::ranges::find(away, true) == away.end()) return;
        Json::object_t kept;
        kept.reserve(members.size());
        auto isAway = away.begin();
        for (auto& [name, value] : members) {
            if (!*isAway++) kept.emplace_back(name, std::move(value));
        }
        members.swap(kept);
        return;
    }
    // Two names may become one, and then the later value takes the earlier's place.
    Json renamed = Json::object();
    for (auto& [name, value] : members) {
        if (!substituteAway(value)) Member(renamed, Interpolate(name, parameters)) = std::move(value);
    }
    json = std::move(renamed);
}

/// Gives a file its arguments. Those that it does not declare go on to the file it extends.
Json ApplyArguments(Json file, const Json& arguments) {
    if (!file.is_object()) throw FormatError("a content file holds one JSON object");
    Json parameters = Take(file, "params");
    Json passedOn = Json::object();
    // With {"size": 1} declared and {"size": 3, "tint": 2} given, size becomes 3 here and tint
    // goes on to the base. A file without "params" passes everything on.
    for (const auto& [name, value] : arguments.items())
        Member(parameters.contains(name) ? parameters : passedOn, name) = value;
    if (!parameters.is_null()) Substitute(file, parameters);
    // Added after the substitution, so that values passed on are not searched for this file's
    // parameters. They win over the file's own "with".
    for (const auto& [name, value] : passedOn.items()) {
        if (!file.contains("extends")) throw FormatError(fmt::format("unknown parameter \"{}\"", name));
        Member(Member(file, "with"), name) = value;
    }
    return file;
}

// Objects merge at every depth; anything else, lists and null included, replaces the base's value
// whole. {"a": {"y": 5}} over {"a": {"x": 1, "y": 2}} gives {"a": {"x": 1, "y": 5}}.
void MergeRecords(Json& base, Json overrides) {
    if (!base.is_object() || !overrides.is_object()) {
        base = std::move(overrides);
        return;
    }
    for (auto& [key, value] : overrides.items()) MergeRecords(Member(base, key), std::move(value));
}

// Null fields take an inherited component away. There may be no components yet, hence the check
// before erasing.
void MergeComponent(Json& object, const std::string& key, Json fields) {
    Json& components = Member(object, "components");
    if (!fields.is_null()) return MergeRecords(Member(components, key), std::move(fields));
    if (components.is_object()) components.erase(key);
}

// Searches depth first: a child comes before what is below it, and all of that before its next
// sibling, so the first of several with one name wins. The pointer leads into the children list
// and holds only until that list changes.
Json* ChildNamed(Json& object, std::string_view name, bool atAnyDepth) {
    const auto children = object.find("children");
    if (children == object.end()) return nullptr;
    for (Json& child : *children) {
        if (child.value("name", "") == name) return &child;
        if (Json* found = atAnyDepth ? ChildNamed(child, name, true) : nullptr) return found;
    }
    return nullptr;
}

// "body/arm" is the arm directly under body; "@arm/hand" takes the first arm at any depth, then a
// hand directly under it. If that arm has no hand, no other arm is tried.
Json* DescendantAt(Json& object, std::string_view path) {
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const bool atAnyDepth = first.starts_with('@');
    Json* child = ChildNamed(object, first.substr(atAnyDepth ? 1 : 0), atAnyDepth);
    return child && slash != std::string_view::npos ? DescendantAt(*child, path.substr(slash + 1)) : child;
}

class Expander {
public:
    Json Record(std::string_view folder, std::string_view address, const Json& arguments) {
        return InFile(folder, address, arguments, [&](Json file) { return WrittenRecord(folder, std::move(file)); });
    }

    Json WrittenRecord(std::string_view folder, Json written) {
        const Json base = Take(written, "extends");
        if (base.is_null()) return written;
        Json record = Record(folder, base.get<std::string>(), Take(written, "with"));
        MergeRecords(record, std::move(written));
        return record;
    }

    Json Template(std::string_view address, const Json& arguments) {
        return InFile(kTemplates, address, arguments, [&](Json file) {
            Json object = Object(std::move(file));
            // "foes/archer" gives "archer"; without a slash, npos plus 1 wraps to 0 and the whole
            // address is taken. A base comes through here first, so a template that extends one
            // already has a name.
            if (!object.contains("name")) Member(object, "name") = address.substr(address.rfind('/') + 1);
            return object;
        });
    }

    /// The scene's roots as written, each to be expanded on its own with `SceneRoot`.
    Json SceneRoots(std::string_view name) {
        return InFile("scenes", name, Json(), [&](Json file) {
            Json roots = Take(file, "objects");
            // "params" is already gone by now, so anything left beside "objects" is an error,
            // "extends" included.
            if (!roots.is_array() || !file.empty()) throw FormatError("a scene holds only the list \"objects\"");
            return roots;
        });
    }

    Json SceneRoot(std::string_view name, Json written) {
        const std::string file = fmt::format("scenes/{}.json", name);
        try {
            return Object(std::move(written));
        } catch (const std::exception& error) {
            // The scene's file is no longer open in `InFile` by now, so its name is put before the
            // error here.
            throw ContentError(fmt::format("{}: {}", file, error.what()));
        }
    }

private:
    template <class Expand>
    Json InFile(std::string_view folder, std::string_view address, const Json& arguments, Expand expand) {
        const std::string file = fmt::format("{}/{}.json", folder, address);
        // Only the files on the way down to this one are listed: two siblings may extend the same
        // template, but a file that leads back to itself stops here instead of recursing without
        // end.
        if (std::ranges::count(openFiles, file) > 0) throw ContentError(file + " extends or contains itself");
        openFiles.push_back(file);
        try {
            Json expanded = expand(ApplyArguments(Parsed(file), arguments));
            openFiles.pop_back();
            return expanded;
        } catch (const std::exception& error) {
            throw ContentError(fmt::format("{}: {}", file, error.what()));
        }
    }

    Json Object(Json written) {
        if (!written.is_object()) throw FormatError(fmt::format("expected an object but found {}", written.dump()));
        Json object = Json::object();
        if (const Json base = Take(written, "extends"); !base.is_null()) {
            // Noted before the expansion, so that a template counts as extended even if expanding
            // it throws.
            extendedTemplates->insert(base.get<std::string>());
            object = Template(base.get<std::string>(), Take(written, "with"));
        }
        Override(object, std::move(written));
        return object;
    }

    // Shorthands merge first and "components" after them, so the full form wins where both set one
    // field. A member that is not a shorthand replaces the inherited value whole.
    void Override(Json& object, Json written) {
        Json components = Take(written, "components");
        Json children = Take(written, "children");
        for (auto& [key, value] : written.items()) {
            const Registry::Shorthand* shorthand = Application::GetRegistry().FindShorthand(key);
            if (!shorthand) {
                Member(object, key) = std::move(value);
            } else if (value.is_object() || value.is_null()) {
                MergeComponent(object, shorthand->type->name, std::move(value));
            } else {
                // For a shorthand whose field is "size", a bare 3 merges as {"size": 3} and leaves
                // the component's other fields as inherited.
                MergeComponent(object, shorthand->type->name, Json::object({{shorthand->field, std::move(value)}}));
            }
        }
        for (auto& [key, fields] : components.items()) MergeComponent(object, key, std::move(fields));

        // Held back, so that two new children may share a name.
        std::vector<Json> added;
        for (Json& child : children) {
            if (!OverrideChild(object, child)) added.push_back(Object(std::move(child)));
        }
        for (Json& child : added) Member(object, "children").push_back(std::move(child));
    }

    // False means that the child is new and the caller is to add it. A plain name without a match
    // is a new child, but a path with "@" or "/" can only mean an inherited one, so a miss is an
    // error.
    bool OverrideChild(Json& object, Json& child) {
        const std::string path = child.is_object() ? child.value("name", "") : "";
        Json* inherited = path.empty() ? nullptr : DescendantAt(object, path);
        if (!inherited) {
            if (path.find_first_of("@/") == std::string::npos) return false;
            throw FormatError(fmt::format("there is no child \"{}\" to override", path));
        }
        // Puts the real name in place of the path; otherwise the merge below would rename the
        // child to something like "@arm".
        Member(child, "name") = inherited->at("name");
        // A child that extends a template of its own replaces the inherited one whole, in the same
        // place in the list.
        if (child.contains("extends")) {
            *inherited = Object(std::move(child));
        } else {
            Override(*inherited, std::move(child));
        }
        return true;
    }

    std::vector<std::string> openFiles;
};

}  // namespace

Json ExpandRecord(std::string_view folder, std::string_view address) {
    return Expander().Record(folder, address, Json());
}

Json ExpandRecordInPlace(const Json& written) {
    return Expander().WrittenRecord("config", written);
}

Json ExpandTemplate(std::string_view address) {
    return Expander().Template(address, Json());
}

Json WrittenSceneRoots(std::string_view name) {
    return Expander().SceneRoots(name);
}

Json ExpandSceneRoot(std::string_view name, Json written) {
    return Expander().SceneRoot(name, std::move(written));
}

ContentBuild::ContentBuild() {
    ++*buildsUnderWay;
}

ContentBuild::~ContentBuild() {
    // With one build inside another the count goes 1, 2, 1, 0, and only the last step clears the
    // files.
    if (--*buildsUnderWay == 0) parsedFiles->clear();
}

const std::set<std::string>& ExtendedTemplates() {
    return *extendedTemplates;
}

}  // namespace zarv
