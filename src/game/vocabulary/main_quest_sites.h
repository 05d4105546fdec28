/*
 * Keeps the state of three quest sites as separate records: the seismograph and Cthulhu each have
 * a three-step state, the portal only an activated flag.
 */
#pragma once

#include "engine/core/enum.h"
#include "engine/core/fields.h"

namespace zarv {

ZARV_ENUM(SeismographState, Inactivated, PreQuest, Idle);

struct SeismographData {
    SeismographState state{};

    void Describe(Fields& fields) { fields("state", state); }
};

struct SeismographPortalData {
    bool didActivate = false;

    void Describe(Fields& fields) { fields("didActivate", didActivate); }
};

ZARV_ENUM(CthulhuState, Inactivated, PreQuest, Idle);

struct CthulhuData {
    CthulhuState state{};

    void Describe(Fields& fields) { fields("state", state); }
};

}  // namespace zarv
