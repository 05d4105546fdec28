#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>

#include "engine/navigation/tile_baker.h"

namespace zarv {

/// Tiles baked before, each kept with everything its bake read: a start of the game need not bake ground that the
/// shipped record has seen. A tile is taken from the record only when its footprints, place and clearance are the
/// very bits it was baked from, so a found tile is the bytes that baking would give.
///
/// The file is `navigation/tiles.bin` under the content folders; `scripts/record-navigation` makes it again.
class TileRecord {
public:
    static constexpr std::string_view kContentPath = "navigation/tiles.bin";

    /// Everything a bake of that tile reads, as bytes.
    static std::string KeyOf(int tileX, int tileZ, std::span<const Footprint> footprints, float clearance);

    /// The record in the content folders (empty when there is none), kept until the application shuts down.
    static TileRecord& Shipped();

    /// The tile that the key's inputs give: from the record if it holds one baked from exactly that key, copied
    /// for Detour to own, or else baked (and kept, when recording).
    BakedTile Bake(int tileX, int tileZ, std::span<const Footprint> footprints, float clearance);
    /// The data of the tile baked from exactly that key, if the record holds it: empty where nothing can be walked.
    std::optional<std::string_view> Find(std::string_view key) const;
    void Add(std::string key, std::span<const unsigned char> data);
    /// The tiles that had to be baked because the record did not hold them.
    int Misses() const { return misses; }

    /// Forgets the tiles read, and from now on keeps every tile baked, so that `Write` gives those of this run.
    void Record();

    /// Reads a record written by `Write`; a file that is not one is refused with a `ContentError`.
    static TileRecord Parse(std::string_view bytes);
    std::string Bytes() const;
    /// Writes this record's tiles into that file, with the tiles it held that this record lacks.
    void AddTo(const std::filesystem::path& path) const;

    /// A tile's key taken apart again.
    struct Inputs {
        int tileX = 0;
        int tileZ = 0;
        std::vector<Footprint> footprints;
        float clearance = 0;
    };
    static Inputs InputsOf(std::string_view key);

    const std::map<std::string, std::string, std::less<>>& Tiles() const { return tiles; }

private:
    std::map<std::string, std::string, std::less<>> tiles;
    bool records = false;
    int misses = 0;
};

}  // namespace zarv
