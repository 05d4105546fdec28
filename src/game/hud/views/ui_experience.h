#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/framework/r_behaviour.h"

namespace zarv {

/// The player's level, and the bar of experience toward the next.
class UIExperience : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void UpdateHud();

private:
    Ref<Image> progressBar;
    Ref<Text> levelText;
    Ref<Text> experienceText;
    Tween experiencePercentageTween;
};

/// The creature's portrait, which wears the skin that the creature wears.
class UIExperienceBody : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("characterIcons", characterIcons)("iconImage", iconImage); }
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    /// A skin beyond the list gets the last portrait.
    void SetIcon(int skinIndex);

private:
    std::vector<Sprite> characterIcons;
    Ref<Image> iconImage;
};

}  // namespace zarv
