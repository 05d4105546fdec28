#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/json_members.h"

namespace zarv {
namespace {

constexpr std::size_t kFewestMembers = 4;

/// Moves the members into room for twice as many. A member's name is constant, so the object's own growth has to copy
/// each member, value and all.
void MakeRoom(Json::object_t& members) {
    Json::object_t grown;
    grown.reserve(std::max(kFewestMembers, 2 * members.size()));
    for (auto& [name, value] : members) grown.emplace_back(name, std::move(value));
    members.swap(grown);
}

}  // namespace

Json& Member(Json& object, const std::string& name) {
    if (object.is_null()) object = Json::object();
    if (!object.is_object()) return object[name];
    auto& members = object.get_ref<Json::object_t&>();
    if (const auto found = members.find(name); found != members.end()) return found->second;
    if (members.size() == members.capacity()) MakeRoom(members);
    return members.emplace_back(name, nullptr).second;
}

}  // namespace zarv
