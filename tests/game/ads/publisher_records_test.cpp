/*
 * Reads an offer layout and a list of social buttons from JSON text through FromJson and compares
 * the resulting records with what was written. The keys have to match the member names exactly, so
 * renaming a member of ComponentData or its fellows would break the reading of the publisher's
 * data. The samples mix whole numbers, fractions and negative values, and leave some keys out.
 */
#include "game/ads/publisher_records.h"

#include <gtest/gtest.h>

#include "engine/core/json.h"

namespace zarv {
namespace {

TEST(PublisherRecordsTest, AnOfferLayoutAndTheSocialButtonsReadFromThePublishersJson) {
    // As the publisher writes them: every key a member's name, colours as four channels, and keys of its own that
    // the game does not keep.
    const auto offer = FromJson<OfferUIData>(R"({
        "container": { "width": 1080, "height": 1920.5 },
        "components": [
            { "type": "image", "url": "https://cdn.example/back.png", "x": 0, "y": 0, "width": 1080, "height": 1920,
              "name": "Back", "real_w": 540, "real_h": 960, "rotation": 0 },
            { "type": "text", "x": 40.5, "y": -12, "characters": "3x gems!", "action": "buy", "font_size": 48,
              "animation_url": "https://cdn.example/shine.json", "font_post_script_name": "Quicksand-Bold",
              "stroke": { "r": 1, "g": 0.5, "b": 0, "a": 1 }, "stroke_weight": 2.5,
              "fill": { "r": 0.25, "g": 0.75, "b": 1, "a": 0.5 }, "rotation": -15, "name": "Title",
              "text_align_horizontal": "CENTER", "text_align_vertical": "TOP", "real_w": 300, "real_h": 80,
              "blend": "normal" }
        ],
        "version": 3 })");
    EXPECT_EQ(offer.container.width, 1080);
    // The fractions in these samples are exact in a float, so plain equality is enough here and
    // below.
    EXPECT_EQ(offer.container.height, 1920.5f);
    // ASSERT stops the test on a wrong size, before the indexing below could run past the end.
    ASSERT_EQ(offer.components.size(), 2U);

    const ComponentData& back = offer.components[0];
    EXPECT_EQ(back.type, "image");
    EXPECT_EQ(back.url, "https://cdn.example/back.png");
    EXPECT_EQ(back.name, "Back");
    // Differs from the width of 1080 in the same component, so a mix-up of the two keys would
    // show.
    EXPECT_EQ(back.real_w, 540);
    EXPECT_EQ(back.real_h, 960);
    EXPECT_EQ(back.characters, "") << "what the text lacks keeps its default";
    EXPECT_EQ(back.font_size, 0);

    // This component carries "blend" and the layout "version", neither of which has a member; the
    // values around them must still arrive.
    const ComponentData& title = offer.components[1];
    EXPECT_EQ(title.type, "text");
    EXPECT_EQ(title.x, 40.5f);
    EXPECT_EQ(title.y, -12);
    EXPECT_EQ(title.characters, "3x gems!");
    EXPECT_EQ(title.action, "buy");
    EXPECT_EQ(title.font_size, 48);
    EXPECT_EQ(title.animation_url, "https://cdn.example/shine.json");
    EXPECT_EQ(title.font_post_script_name, "Quicksand-Bold");
    EXPECT_EQ(title.stroke.ToColor(), (Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(title.stroke_weight, 2.5f);
    // The four channels all differ, so two of them swapped would be noticed.
    EXPECT_EQ(title.fill.ToColor(), (Color{0.25f, 0.75f, 1, 0.5f}));
    EXPECT_EQ(title.rotation, -15);
    EXPECT_EQ(title.text_align_horizontal, "CENTER");
    EXPECT_EQ(title.text_align_vertical, "TOP");
    EXPECT_EQ(title.real_w, 300);
    EXPECT_EQ(title.real_h, 80);

    const auto social = FromJson<SocialButtonList>(R"({ "buttons": [
        { "name": "chat", "url": "https://chat.example/zarvelune", "active": true, "reward": 50 },
        { "name": "video", "url": "https://video.example/@zarvelune", "active": false, "reward": 0 } ] })");
    ASSERT_EQ(social.buttons.size(), 2U);
    EXPECT_EQ(social.buttons[0].name, "chat");
    EXPECT_EQ(social.buttons[0].url, "https://chat.example/zarvelune");
    EXPECT_TRUE(social.buttons[0].active);
    EXPECT_EQ(social.buttons[0].reward, 50);
    EXPECT_EQ(social.buttons[1].name, "video");
    // One button is on and the other off, so a flag stuck at either value fails one of the two
    // checks.
    EXPECT_FALSE(social.buttons[1].active);
}

}  // namespace
}  // namespace zarv
