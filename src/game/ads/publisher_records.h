#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/fields.h"

namespace zarv {

/// A colour as the publisher's JSON writes it: four channels from 0 to 1.
struct PublisherColor {
    float r = 0, g = 0, b = 0, a = 1;

    void Describe(Fields& fields) { fields("r", r)("g", g)("b", b)("a", a); }
    Color ToColor() const { return {r, g, b, a}; }
};

// The records below come from the publisher's services as JSON, their keys the members' names. They are read with
// `FromJson` and its lenient reading: a member the text lacks keeps its default, one the record lacks is skipped.

/// The frame that an offer's layout is drawn in.
struct ContainerData {
    float width = 0;
    float height = 0;

    void Describe(Fields& fields) { fields("width", width)("height", height); }
};

/// One element of an offer's layout: a picture, an animation, a text or a button, by its `type`.
struct ComponentData {
    std::string type;
    std::string url;
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    std::string characters;
    std::string action;
    int font_size = 0;
    std::string animation_url;
    std::string font_post_script_name;
    PublisherColor stroke;
    float stroke_weight = 0;
    PublisherColor fill;
    float rotation = 0;
    std::string name;
    std::string text_align_horizontal;
    std::string text_align_vertical;
    float real_w = 0;
    float real_h = 0;

    void Describe(Fields& fields) {
        fields("type", type)("url", url)("x", x)("y", y)("width", width)("height", height)("characters", characters);
        fields("action", action)("font_size", font_size)("animation_url", animation_url);
        fields("font_post_script_name", font_post_script_name)("stroke", stroke)("stroke_weight", stroke_weight);
        fields("fill", fill)("rotation", rotation)("name", name)("text_align_horizontal", text_align_horizontal);
        fields("text_align_vertical", text_align_vertical)("real_w", real_w)("real_h", real_h);
    }
};

/// An offer's layout as the publisher sends it: its frame and its elements, back to front.
struct OfferUIData {
    ContainerData container;
    std::vector<ComponentData> components;

    void Describe(Fields& fields) { fields("container", container)("components", components); }
};

/// A link to one of the studio's social pages, and what following it pays.
struct SocialButtonData {
    std::string name;
    std::string url;
    bool active = false;
    int reward = 0;

    void Describe(Fields& fields) { fields("name", name)("url", url)("active", active)("reward", reward); }
};

struct SocialButtonList {
    std::vector<SocialButtonData> buttons;

    void Describe(Fields& fields) { fields("buttons", buttons); }
};

}  // namespace zarv
