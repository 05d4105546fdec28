#pragma once

#include <string>

#include "engine/scene/object.h"

namespace zarv {

/// The address of an object tree under content/templates/. The file is loaded when it is first needed.
class Template {
public:
    Template() = default;
    explicit Template(std::string address) : address(std::move(address)) {}

    /// Throws when there is no such file; the empty text gives the empty template.
    static Template Parse(std::string_view address);
    const std::string& ToString() const { return address; }

    const std::string& Address() const { return address; }
    bool Exists() const;
    explicit operator bool() const { return !address.empty(); }
    auto operator<=>(const Template&) const = default;

    /// The loaded tree, which belongs to no live scene: read it or copy it. Throws `ContentError`.
    const Object& Prototype() const;

    Object& Instantiate(Transform* parent = nullptr) const { return zarv::Instantiate(Prototype(), parent); }
    Object& Instantiate(Vec3 position, Quat rotation, Transform* parent = nullptr) const {
        return zarv::Instantiate(Prototype(), position, rotation, parent);
    }

private:
    std::string address;
};

}  // namespace zarv
