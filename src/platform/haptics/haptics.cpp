/*
 * Turns a preset into a fixed table of pulses, hands it to the fitted motor and then raises the
 * played event.
 */
#include "platform/haptics/haptics.h"

namespace zarv {
namespace {

// Each pulse gives its start, length and strength. The tables have static storage, so a motor may
// keep a span of them after Play returns.
constexpr HapticPulse kSelection[] = {{0, 20, 0.3f}};
// The first pulse ends at 40 ms, and the second runs from 100 to 180 ms after a gap of 60.
constexpr HapticPulse kSuccess[] = {{0, 40, 0.45f}, {100, 80, 0.9f}};
constexpr HapticPulse kWarning[] = {{0, 90, 0.8f}, {180, 50, 0.5f}};
constexpr HapticPulse kFailure[] = {{0, 60, 0.6f}, {110, 60, 0.7f}, {220, 130, 1}};
constexpr HapticPulse kLightImpact[] = {{0, 35, 0.35f}};
constexpr HapticPulse kMediumImpact[] = {{0, 70, 0.6f}};
constexpr HapticPulse kHeavyImpact[] = {{0, 140, 1}};
constexpr HapticPulse kRigidImpact[] = {{0, 35, 1}};
constexpr HapticPulse kSoftImpact[] = {{0, 120, 0.25f}};

std::span<const HapticPulse> PatternOf(HapticPreset preset) {
    switch (preset) {
        case HapticPreset::Selection: return kSelection;
        case HapticPreset::Success: return kSuccess;
        case HapticPreset::Warning: return kWarning;
        case HapticPreset::Failure: return kFailure;
        case HapticPreset::LightImpact: return kLightImpact;
        case HapticPreset::MediumImpact: return kMediumImpact;
        case HapticPreset::HeavyImpact: return kHeavyImpact;
        case HapticPreset::RigidImpact: return kRigidImpact;
        case HapticPreset::SoftImpact: return kSoftImpact;
        case HapticPreset::None: break;
    }
    // None, or a value outside the list, gives an empty pattern, for which Play neither reaches
    // the motor nor raises the event.
    return {};
}

}  // namespace

void Haptics::Play(HapticPreset preset) {
    const std::span<const HapticPulse> pattern = PatternOf(preset);
    if (pattern.empty()) return;
    if (motor) motor->Play(pattern);
    onPlayed->Invoke(preset);
}

}  // namespace zarv
