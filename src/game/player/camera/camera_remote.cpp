/*
 * Reads a camera setup from the remote configuration and writes it into a virtual camera, section
 * by section. `Construct` finds the camera and applies the setup once; `UpdateCameraConfig` can
 * apply it again later. The getters do the reverse and pack the camera's present settings into the
 * same records. Setters and getters use `camera` unchecked, so they need a `Construct` that found
 * one.
 */
#include "game/player/camera/camera_remote.h"

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "game/app/remote/remote_manager.h"
#include "game/framework/r_json_parser.h"

namespace zarv {

namespace {

Vec3 ToVector(RVector3 record) {
    return {record.x, record.y, record.z};
}

RVector3 ToRecord(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

RCameraData ReadPlayCamera() {
    const std::string text = RemoteManager::GetPlayCamera();
    try {
        // An empty text means that nothing is configured, so it gives empty data without a
        // warning.
        return text.empty() ? RCameraData{} : RJsonParser::DeserializeJson<RCameraData>(text);
    } catch (const JsonError& error) {
        Log::Warning("CameraRemote: cam_play is ignored: {}", error.what());
        return {};
    }
}

}  // namespace

void CameraRemote::Construct() {
    camera = Find<VirtualCamera>();
    if (camera) UpdateCameraConfig();
}

void CameraRemote::UpdateCameraConfig() {
    const RCameraData data = ReadPlayCamera();
    if (data.aimData) SetComposerData(*data.aimData);
    if (data.followData) SetTransposerData(*data.followData);
    if (data.lensData) SetLensData(*data.lensData);
}

void CameraRemote::SetComposerData(const RComposerData& data) {
    // Replaces the settings as a whole: a member not named here returns to its default.
    camera->AimSettings() = {.trackedObjectOffset = ToVector(data.trackedObjectOffset),
                             .lookAheadTime = data.lookAheadTime,
                             .lookAheadSmoothing = data.lookAheadSmoothing,
                             .lookAheadIgnoreY = data.lookAheadIgnoreY,
                             .horizontalDamping = data.horizontalDamping,
                             .verticalDamping = data.verticalDamping};
}

void CameraRemote::SetTransposerData(const RTransposerData& data) {
    camera->FollowSettings() = {.bindingMode = data.bindingMode,
                                .followOffset = ToVector(data.followOffset),
                                .damping = {data.xDamping, data.yDamping, data.zDamping},
                                .yawDamping = data.yawDamping};
}

void CameraRemote::SetLensData(const RLensData& data) {
    // Changed in place, unlike the other two sections, so that single values can be kept. With a
    // `focalLength` of 0 and a `farClipPlane` of 500, only the far plane of these three follows
    // the remote value, if `nearClipPlane` is 0 too.
    Lens& lens = camera->GetLens();
    // Despite its name, `focalLength` holds the field of view; `GetLensData` fills it the same
    // way.
    if (data.focalLength > 0) lens.fieldOfView = data.focalLength;
    if (data.nearClipPlane > 0) lens.nearClipPlane = data.nearClipPlane;
    if (data.farClipPlane > 0) lens.farClipPlane = data.farClipPlane;
    // Zero and negative values are meaningful for shift and tilt, so these are taken as they come.
    lens.lensShift = {data.lensShift.x, data.lensShift.y};
    lens.dutch = data.dutch;
}

RComposerData CameraRemote::GetComposerData() const {
    const CameraAim& aim = camera->AimSettings();
    // Filled by position, so the order must follow the members of `RComposerData`. The other two
    // getters depend on their records in the same way.
    return {ToRecord(aim.trackedObjectOffset),
            aim.lookAheadTime,
            aim.lookAheadSmoothing,
            aim.lookAheadIgnoreY,
            aim.horizontalDamping,
            aim.verticalDamping};
}

RTransposerData CameraRemote::GetTransposerData() const {
    const CameraFollow& follow = camera->FollowSettings();
    return {follow.bindingMode, ToRecord(follow.followOffset), follow.damping.x, follow.damping.y, follow.damping.z,
            follow.yawDamping};
}

RLensData CameraRemote::GetLensData() const {
    const Lens& lens = camera->GetLens();
    return {lens.fieldOfView, lens.nearClipPlane, lens.farClipPlane, {lens.lensShift.x, lens.lensShift.y}, lens.dutch};
}

}  // namespace zarv
