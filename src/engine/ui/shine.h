#pragma once

#include "engine/scene/component.h"

namespace zarv {

/// Sweeps a bright band across the image on its object.
class Shine final : public Component {
public:
    void Describe(Fields& fields) override;
    void DescribeOperations(Operations& operations) override;
    void OnEnable() override;

    /// From the beginning.
    void Play();
    /// Takes the band off the image.
    void Stop() { startedAt.reset(); }
    bool IsPlaying() const;
    /// How far across the band is; 0 when it is not on the image.
    float Progress() const;

    /// Seconds for one sweep.
    float duration = 0.7f;
    bool loop = true;
    /// Seconds between sweeps.
    float delay = 1.6f;
    bool playOnEnable = true;

private:
    float Elapsed() const;

    std::optional<double> startedAt;
};

}  // namespace zarv
