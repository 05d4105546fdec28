#include "engine/render/atmosphere.h"

#include "engine/core/static.h"

namespace zarv {

Atmosphere& Atmosphere::Current() {
    static Static<Atmosphere> current;
    return *current;
}

}  // namespace zarv
