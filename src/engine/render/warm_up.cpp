/*
 * Spreads the making of glyphs, meshes and pictures over several frames, as a queue of small
 * chores. Expect gathers picture addresses at any time, Begin lets Continue work, and the first
 * Continue after that lists the chores. Each chore just asks for a thing as drawing would and
 * drops the answer, relying on the caches behind those calls.
 */
#include "engine/render/warm_up.h"

#include <chrono>

#include "engine/core/log.h"
#include "engine/core/static.h"
#include "engine/model/recipe.h"
#include "engine/render/detail_levels.h"
#include "engine/render/sprite.h"
#include "engine/scene/content.h"
#include "engine/ui/font.h"

namespace zarv {
namespace {

constexpr std::chrono::milliseconds kShareOfAFrame{50};

using Chores = std::deque<std::function<void()>>;

Static<std::set<std::string>> expectedPictures;
Static<bool> isWanted;
/// Listed by the first frame that is drawn.
Static<std::optional<Chores>> backlog;

void MeshParts(const std::string& file) {
    // Turns a content path into a recipe name: "models/creatures/crab.json" becomes
    // "creatures/crab".
    Recipe& recipe =
        Recipe::Load(std::filesystem::path(file).lexically_relative("models").replace_extension().string());
    std::vector<Recipe::Part> parts = recipe.Parts();
    parts.push_back({.name = ""});
    for (const Recipe::Part& part : parts) {
        if (const std::shared_ptr<const Mesh>& mesh = recipe.PartMesh(part.name)) DetailLevels::Of(mesh);
    }
}

/// Portraits come last: they cost the most, and few of them are ever shown.
Chores ListChores() {
    Chores chores;
    for (char32_t character = '!'; character <= '~'; ++character)
        chores.emplace_back([=] { Font::Shared().Region(character); });
    for (const std::string& file : Content::List("models")) chores.emplace_back([=] { MeshParts(file); });
    std::vector<std::string> pictures(expectedPictures->begin(), expectedPictures->end());
    // False sorts before true, so portraits go to the end; being stable, the sort keeps the set's
    // alphabetical order within both groups.
    std::ranges::stable_sort(pictures, {}, [](std::string_view address) { return address.starts_with("portrait:"); });
    // The address is captured by value, as the list it comes from is gone when the chore runs.
    for (const std::string& address : pictures) chores.emplace_back([=] { Sprite(address).Region(); });
    return chores;
}

}  // namespace

void WarmUp::Expect(const Sprite& sprite) {
    expectedPictures->insert(sprite.Address());
}

void WarmUp::Begin() {
    *isWanted = true;
}

void WarmUp::End() {
    *isWanted = false;
    // Dropping the list makes a later Begin list everything afresh, with the pictures expected
    // since.
    backlog->reset();
}

void WarmUp::Continue() {
    if (!*isWanted) return;
    Chores& chores = *backlog ? **backlog : backlog->emplace(ListChores());
    // The time is checked only between chores, so one that starts at 49 ms still runs to its end
    // and the frame can take longer than the share.
    const auto end = std::chrono::steady_clock::now() + kShareOfAFrame;
    for (; !chores.empty() && std::chrono::steady_clock::now() < end; chores.pop_front()) {
        try {
            chores.front()();
        } catch (...) {
            // A chore that fails is logged and then removed like the others, so it is not tried
            // again and does not hold up the rest.
            Log::CurrentException("warming up");
        }
    }
}

}  // namespace zarv
