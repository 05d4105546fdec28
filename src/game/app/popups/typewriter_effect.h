#pragma once

#include "engine/async/task.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "game/framework/r_behaviour.h"

namespace zarv {

/// Types a text out, each letter with a pop. The whole text is typeset first, so that no word jumps to the next line
/// half typed and no tag is ever seen.
class TypewriterEffect : public RBehaviour {
public:
    void Describe(Fields& fields) override;

    /// Ends when the whole text is shown. Cancelling the token, or typing another text, shows the rest at once.
    Task<> DisplayTextAsync(Ref<Text> target, std::string text, CancellationToken token = {});
    void SkipEffect();

private:
    /// Nothing happens for a blank, or for an index beyond the text.
    Task<> AnimateCharacterScale(int index, CancellationToken token);
    PlacedCharacter* CharacterAt(int index) const;

    /// Scaled seconds after each character.
    float charDisplayInterval = 0.005f;
    /// One way of a pop.
    float scaleDuration = 0.035f;
    float maxScale = 1.35f;
    Ease ease = Ease::InOutSine;
    Ref<Text> textMesh;
    CancellationSource typing;
};

}  // namespace zarv
