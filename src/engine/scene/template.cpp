/*
 * Checks template addresses against the content and builds each object tree on first use, keeping
 * it in one shared map.
 */
#include "engine/scene/template.h"

#include "engine/core/static.h"
#include "engine/scene/content.h"
#include "engine/scene/object_builder.h"

namespace zarv {
namespace {

Static<std::map<std::string, Ref<Object>>> prototypes;

}  // namespace

Template Template::Parse(std::string_view address) {
    Template parsed{std::string(address)};
    if (parsed && !parsed.Exists()) throw ContentError(fmt::format("there is no template \"{}\"", address));
    return parsed;
}

bool Template::Exists() const {
    return Content::Locate(fmt::format("templates/{}.json", address)).has_value();
}

const Object& Template::Prototype() const {
    if (address.empty()) throw ContentError("an unset template was used");
    // A build that throws leaves this entry empty, so the next call tries again. The reference
    // stays valid while other addresses are added.
    Ref<Object>& prototype = (*prototypes)[address];
    if (!prototype) prototype = BuildTemplate(address);
    return *prototype;
}

}  // namespace zarv
