#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/model/paint.h"

namespace zarv {

/// A size on three axes, which content may write as one number.
struct Extent {
    Vec3 value{1};

    void ReadJson(const Json& json);
    void WriteJson(Json& json) const;
};

/// One line of a model's recipe: a solid or a group, with its colours, its place and its copies.
/// docs/models.md explains each field.
struct Shape {
    std::vector<Vec4> loft;
    std::vector<Vec4> tube;
    std::vector<Vec2> lathe;
    std::vector<Vec2> fin;
    std::vector<Vec2> slab;
    std::optional<Extent> ball;
    std::optional<Extent> box;
    std::optional<Extent> rock;
    std::optional<Vec2> ring;
    std::optional<float> eye;
    std::optional<std::vector<Shape>> group;

    int sides = 8;
    int rings = 0;
    float thickness = 0.06f;
    float flatten = 1;
    float round = 0;
    float arc = 360;
    Vec2 lobes{0};
    int seed = 1;
    float pupil = 38;
    float iris = 0;
    bool flat = false;

    /// A shape without a colour takes its group's.
    std::optional<Color> color;
    float shade = 1;
    std::optional<float> glow;
    std::vector<Paint> paint;

    Extent scale;
    Vec3 turn{0};
    Vec3 at{0};

    int repeat = 1;
    Vec3 step{0};
    float twist = 0;
    float grow = 1;
    int radial = 1;
    float spread = 360;
    bool mirror = false;

    /// Makes a shape at the top of a recipe an object of its own, which turns about `at`.
    std::string part;

    void Describe(Fields& fields);
    /// Throws `ContentError` unless it and everything in it can be meshed.
    void Check() const;

    /// The shape with all its copies, in the space of what holds it.
    Surface Build(Color groupColor = kWhite) const;
};

}  // namespace zarv
