#pragma once

#include <string>
#include <typeinfo>

namespace zarv {

/// The type's name with its namespaces, the project's own aside: "Kesra::COComposite::COSequence".
std::string FullTypeName(const std::type_info& type);
/// The type's bare name: "COSequence".
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}

}  // namespace zarv
