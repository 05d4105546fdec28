/*
 * Keeps baked tiles in a map from the raw bytes of a bake's inputs to the bytes of its result.
 * Bake answers from the map where it can and otherwise runs the baker. Put and Reader are the two
 * halves of one byte layout, so KeyOf must change together with InputsOf, and Bytes together with
 * Parse. A file is the magic text, a count, and then each key and its data, both led by their
 * length.
 */
#include "engine/navigation/tile_record.h"

#include <DetourAlloc.h>

#include <bit>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/core/errors.h"
#include "engine/core/static.h"
#include "engine/scene/content.h"

namespace zarv {
namespace {

static_assert(std::endian::native == std::endian::little, "the record is written and read as little-endian");

constexpr std::string_view kMagic = "zarvelune tiles 1\n";

Static<TileRecord> shipped{[] {
    const std::optional<std::filesystem::path> file = Content::Locate(TileRecord::kContentPath);
    return file ? TileRecord::Parse(Content::ReadText(TileRecord::kContentPath)) : TileRecord();
}};

// Copies the value's memory as it is, so callers cast integers to a fixed width first, and 0.0 and
// -0.0 make different keys.
template <class T>
void Put(std::string& bytes, T value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

void PutBlock(std::string& bytes, std::string_view block) {
    Put(bytes, static_cast<std::uint32_t>(block.size()));
    bytes.append(block);
}

/// Takes values off the front of a record's bytes, refusing to read past their end.
class Reader {
public:
    explicit Reader(std::string_view bytes) : rest(bytes) {}

    // Copied byte by byte, because a value can start at any offset: the two single bytes in a
    // footprint shift all that follows.
    template <class T>
    T Take() {
        T value;
        std::ranges::copy(Slice(sizeof value), reinterpret_cast<char*>(&value));
        return value;
    }
    std::string_view TakeBlock() { return Slice(Take<std::uint32_t>()); }
    // The exchange shortens the rest and hands back the old one, which is then cut: from "abcdef",
    // a count of 2 returns "ab" and leaves "cdef". The view points into the caller's bytes and
    // must not outlive them.
    std::string_view Slice(std::size_t count) {
        if (count > rest.size()) throw ContentError(fmt::format("{} ends too soon", TileRecord::kContentPath));
        return std::exchange(rest, rest.substr(count)).substr(0, count);
    }
    bool AtEnd() const { return rest.empty(); }

private:
    std::string_view rest;
};

}  // namespace

// Each list is led by its count, so that InputsOf knows where it ends. The fixed part takes 16
// bytes and a footprint of two points 14 + 16 = 30 more. The same footprints in another order make
// another key.
std::string TileRecord::KeyOf(int tileX, int tileZ, std::span<const Footprint> footprints, float clearance) {
    std::string key;
    Put(key, static_cast<std::int32_t>(tileX));
    Put(key, static_cast<std::int32_t>(tileZ));
    Put(key, clearance);
    Put(key, static_cast<std::uint32_t>(footprints.size()));
    for (const Footprint& footprint : footprints) {
        Put(key, static_cast<std::uint8_t>(footprint.closed));
        Put(key, static_cast<std::uint8_t>(footprint.blocks));
        Put(key, footprint.radius);
        Put(key, footprint.height);
        Put(key, static_cast<std::uint32_t>(footprint.points.size()));
        for (const Vec2& point : footprint.points) {
            Put(key, point.x);
            Put(key, point.y);
        }
    }
    return key;
}

TileRecord::Inputs TileRecord::InputsOf(std::string_view key) {
    Reader reader(key);
    Inputs inputs;
    inputs.tileX = reader.Take<std::int32_t>();
    inputs.tileZ = reader.Take<std::int32_t>();
    inputs.clearance = reader.Take<float>();
    inputs.footprints.resize(reader.Take<std::uint32_t>());
    for (Footprint& footprint : inputs.footprints) {
        footprint.closed = reader.Take<std::uint8_t>() != 0;
        footprint.blocks = reader.Take<std::uint8_t>() != 0;
        footprint.radius = reader.Take<float>();
        footprint.height = reader.Take<float>();
        footprint.points.resize(reader.Take<std::uint32_t>());
        // Values in braces are read from left to right, so x comes before y, as KeyOf wrote them.
        for (Vec2& point : footprint.points) point = {reader.Take<float>(), reader.Take<float>()};
    }
    if (!reader.AtEnd()) throw ContentError(fmt::format("A key in {} is longer than its tile", kContentPath));
    return inputs;
}

TileRecord& TileRecord::Shipped() {
    return *shipped;
}

BakedTile TileRecord::Bake(int tileX, int tileZ, std::span<const Footprint> footprints, float clearance) {
    std::string key = KeyOf(tileX, tileZ, footprints, clearance);
    if (const std::optional<std::string_view> data = Find(key)) {
        // Empty data is an answer too: this tile was baked before and had nothing to walk on.
        if (data->empty()) return {};
        // Detour frees a tile with its own allocator, so it gets a copy and the map keeps its
        // bytes.
        auto* copy = static_cast<unsigned char*>(dtAlloc(static_cast<int>(data->size()), DT_ALLOC_PERM));
        if (!copy) throw std::bad_alloc();
        std::memcpy(copy, data->data(), data->size());
        return {copy, static_cast<int>(data->size())};
    }
    ++misses;
    const BakedTile tile = BakeTile(tileX, tileZ, footprints, clearance);
    // Add copies the bytes, and the caller still owns the tile.
    if (records) Add(std::move(key), {tile.data, static_cast<std::size_t>(tile.size)});
    return tile;
}

std::optional<std::string_view> TileRecord::Find(std::string_view key) const {
    // While recording, nothing is ever found, so that each tile asked for is baked anew and
    // counted as a miss.
    if (records) return {};
    const auto found = tiles.find(key);
    if (found == tiles.end()) return {};
    return found->second;
}

void TileRecord::Record() {
    tiles.clear();
    records = true;
}

void TileRecord::Add(std::string key, std::span<const unsigned char> data) {
    tiles.insert_or_assign(std::move(key), std::string(reinterpret_cast<const char*>(data.data()), data.size()));
}

TileRecord TileRecord::Parse(std::string_view bytes) {
    Reader reader(bytes);
    // The smaller size lets a file shorter than the magic text fail this comparison, and not be
    // reported as ending too soon.
    if (reader.Slice(std::min(bytes.size(), kMagic.size())) != kMagic) {
        throw ContentError(fmt::format("{} is not a record of tiles", kContentPath));
    }
    TileRecord record;
    for (auto count = reader.Take<std::uint32_t>(); count > 0; --count) {
        // The key is taken in a statement of its own, as the order of a call's arguments is not
        // fixed. If a key comes twice, the later data stays.
        std::string key(reader.TakeBlock());
        record.tiles.insert_or_assign(std::move(key), std::string(reader.TakeBlock()));
    }
    if (!reader.AtEnd()) throw ContentError(fmt::format("{} goes on after its last tile", kContentPath));
    return record;
}

std::string TileRecord::Bytes() const {
    std::string bytes(kMagic);
    Put(bytes, static_cast<std::uint32_t>(tiles.size()));
    // The map is sorted by key, so equal records give equal bytes, however they were filled.
    for (const auto& [key, data] : tiles) {
        PutBlock(bytes, key);
        PutBlock(bytes, data);
    }
    return bytes;
}

void TileRecord::AddTo(const std::filesystem::path& path) const {
    TileRecord whole;
    // A file that cannot be opened counts as an empty record. One that is no record throws here,
    // before the truncation below could wipe it.
    if (std::ifstream before{path, std::ios::binary}) {
        whole = Parse(std::string(std::istreambuf_iterator<char>(before), {}));
    }
    for (const auto& [key, data] : tiles) whole.tiles.insert_or_assign(key, data);
    const std::string bytes = whole.Bytes();
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushing brings a failed write to light here; the stream's destructor would say nothing of
    // it.
    if (!file.flush()) throw Error(fmt::format("The record of tiles could not be written to {}", path.string()));
}

}  // namespace zarv
