/*
 * Finds the pictures for texts by name or by index in one loaded table. `GatherSprites` joins the
 * table's named entries with the files of its icon and portrait folders, and `KeyOf` makes the
 * keys both there and in `Named`, so the two agree on spelling.
 */
#include "engine/ui/text_sprites.h"

#include "engine/core/log.h"
#include "engine/core/static.h"
#include "engine/core/strings.h"
#include "engine/scene/content.h"

namespace zarv {
namespace {

struct SpriteTable {
    std::vector<Sprite> indexed;
    std::map<std::string, Sprite> named;
    std::vector<std::string> iconFolders;
    /// Below content/models/.
    std::vector<std::string> portraitFolders;

    void Describe(Fields& fields) {
        fields("indexed", indexed)("named", named)("iconFolders", iconFolders)("portraitFolders", portraitFolders);
    }
};

using SpritesByKey = std::unordered_map<std::string, Sprite>;

const SpriteTable& Table() {
    return *Content::Load<SpriteTable>("text", "sprites");
}

// "Gold_Coin" and "goldcoin" both become "goldcoin", so names that differ only in this share one
// entry.
std::string KeyOf(std::string_view name) {
    return ReplaceAll(ToLower(name), "_", "");
}

// The order of the loops is the order of precedence: `emplace` keeps what is there already, so a
// named entry beats an icon, an icon beats a portrait, and an earlier folder beats a later one.
SpritesByKey GatherSprites() {
    SpritesByKey sprites;
    for (const auto& [name, sprite] : Table().named) sprites.emplace(KeyOf(name), sprite);
    for (const std::string& folder : Table().iconFolders) {
        for (std::filesystem::path file : Content::List(folder)) {
            sprites.emplace(KeyOf(file.stem().string()), Sprite(file.replace_extension().string()));
        }
    }
    for (const std::string& folder : Table().portraitFolders) {
        for (std::filesystem::path file : Content::List("models/" + folder)) {
            // This strips the extension from `file` itself, which the key below relies on:
            // "models/fish/Cod.glb" gives the key "cod" and the sprite "portrait:fish/Cod".
            const std::string model = file.replace_extension().lexically_relative("models").string();
            sprites.emplace(KeyOf(file.filename().string()), Sprite("portrait:" + model));
        }
    }
    return sprites;
}

Static<SpritesByKey> spritesByKey{&GatherSprites};

}  // namespace

Sprite TextSprites::Named(std::string_view name) {
    // An unknown name is stored with an empty sprite, so it is warned of once for each key and not
    // at each call.
    const auto [entry, isUnknown] = spritesByKey->try_emplace(KeyOf(name));
    if (isUnknown) Log::Warning("No picture for a text is named \"{}\"", name);
    return entry->second;
}

Sprite TextSprites::At(int index) {
    if (index >= 0 && index < std::ssize(Table().indexed)) return Table().indexed[index];
    Log::Warning("No picture for a text has the index {}", index);
    return {};
}

void TextSprites::Check(const std::string& address) {
    Content::Load<SpriteTable>("text", address);
}

}  // namespace zarv
