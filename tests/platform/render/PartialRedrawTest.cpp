#include "platform/render/Damage.h"
#include "platform/render/Layer.h"
#include "platform/render/Light.h"
#include "platform/render/RenderTest.h"

#include <functional>
#include <optional>
#include <span>

namespace {
using PartialRedrawTest = RenderTest;

/// The pixels of the screen that lie in the damage.
std::vector<bool> Covered(const Damage& damage, Vector2Int screen) {
    std::vector<bool> covered(static_cast<size_t>(screen.x * screen.y), damage.whole);
    for (const Damage::Area& area : damage.areas)
        for (int y = area.min.y; y < area.max.y; ++y)
            for (int x = area.min.x; x < area.max.x; ++x)
                covered[static_cast<size_t>(y * screen.x + x)] = true;
    return covered;
}

DrawList Listing(const QuadList& overlay) {
    DrawList list;
    list.screen.size = {100, 100};
    list.overlay = overlay;
    ListTextureVersions(overlay, list.overlayTextures);
    return list;
}

TEST(DamageTest, FindsWhatChangedAndDrawsWholeWhatMostlyChanged) {
    const Rect left{10, 10, 10, 10}, right{80, 70, 10, 10};
    const auto sprite = std::make_shared<Texture>(Picture(1, 1, Color32{255, 255, 255, 255})),
               other = std::make_shared<Texture>(Picture(1, 1, Color32{255, 255, 255, 255}));
    const auto two = [&](const Rect& a, const Rect& b) {
        QuadList quads;
        quads.Add(Quad::Upright(a, {}, {255, 0, 0, 255}));
        quads.EndBatch();
        quads.Add(Quad::Upright(b, {0, 0, 1, 1}, {0, 255, 0, 255}), sprite);
        return quads;
    };
    struct Case {
        const char* name;
        std::function<void(DrawList&)> change;
        /// Inside the damage, and outside it; none of either when it is whole.
        std::vector<Vector2Int> damaged, spared;
    };
    const Case cases[] = {
        {"nothing", [](DrawList&) {}, {}, {{15, 15}, {85, 75}}},
        {"a moved item",
         [&](DrawList& list) {
             list.overlay = two(left, {80, 40, 10, 10});
         },
         {{85, 75}, {85, 45}},
         {{15, 15}, {15, 85}}},
        {"a faded item",
         [&](DrawList& list) {
             list.overlay.Clear();
             list.overlay.Add(Quad::Upright(left, {}, {255, 0, 0, 128}));
             list.overlay.Add(Quad::Upright(right, {0, 0, 1, 1}, {0, 255, 0, 255}), sprite);
         },
         {{15, 15}, {10, 10}, {19, 19}},
         {{85, 75}, {50, 50}}},
        {"a hidden item", [&](DrawList& list) { list.overlay = two(left, {}); }, {{85, 75}}, {{15, 15}}},
        {"a shown item",
         [&](DrawList& list) {
             list.overlay.Add(Quad::Upright({40, 80, 5, 5}, {}, {}));
         },
         {{42, 82}},
         {{15, 15}, {85, 75}}},
        {"a clip that cuts an item",
         [&](DrawList& list) {
             list.overlay.Clear();
             list.overlay.Add(Quad::Upright(left, {}, {255, 0, 0, 255}));
             list.overlay.Clip(Rect{80, 70, 5, 10});
             list.overlay.Add(Quad::Upright(right, {0, 0, 1, 1}, {0, 255, 0, 255}), sprite);
         },
         {{87, 75}},
         {{15, 15}}},
        {"another texture",
         [&](DrawList& list) {
             list.overlay.Clear();
             list.overlay.Add(Quad::Upright(left, {}, {255, 0, 0, 255}));
             list.overlay.EndBatch();
             list.overlay.Add(Quad::Upright(right, {0, 0, 1, 1}, {0, 255, 0, 255}), other);
         },
         {{85, 75}},
         {{15, 15}}},
        {"a texture's new pixels",
         [](DrawList& list) { ++list.overlayTextures.at(0).version; },
         {{85, 75}},
         {{15, 15}}},
        {"the scene",
         [](DrawList& list) {
             list.screen.background = {1, 0, 0, 1};
         },
         {},
         {}},
        {"most of the screen",
         [&](DrawList& list) {
             list.overlay = two({0, 0, 100, 70}, right);
         },
         {},
         {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const DrawList drawn = Listing(two(left, right));
        DrawList next = drawn;
        each.change(next);
        const Damage damage = Damage::Between(drawn, next);
        EXPECT_EQ(damage.whole, each.damaged.empty() && each.spared.empty());
        EXPECT_LE(damage.areas.size(), Damage::MostAreas);
        const std::vector<bool> covered = Covered(damage, {100, 100});
        for (const Vector2Int pixel : each.damaged)
            EXPECT_TRUE(covered[static_cast<size_t>(pixel.y * 100 + pixel.x)]) << pixel.x << ", " << pixel.y;
        for (const Vector2Int pixel : each.spared)
            EXPECT_FALSE(covered[static_cast<size_t>(pixel.y * 100 + pixel.x)]) << pixel.x << ", " << pixel.y;
    }
}

TEST(DamageTest, KeepsFarChangesApartAndLeavesOutWhatAnOpaqueItemHides) {
    QuadList before, after;
    const auto both = [&](const Rect& place, Color32 color) {
        for (QuadList* quads : {&before, &after})
            quads->Add(Quad::Upright(place, {}, color));
    };
    for (int i = 0; i < 10; ++i) {
        const Rect place{static_cast<float>(i % 2 * 80), static_cast<float>(i * 9), 4, 4};
        before.Add(Quad::Upright(place, {}, {255, 0, 0, 255}));
        after.Add(Quad::Upright(place, {}, {0, 0, 255, 255}));
    }
    both({30, 30, 40, 40}, {0, 0, 0, 128});
    before.Add(Quad::Upright({40, 40, 10, 10}, {}, {255, 0, 0, 255}));
    after.Add(Quad::Upright({50, 50, 10, 10}, {}, {255, 0, 0, 255}));
    both({38, 38, 24, 24}, {0, 0, 0, 255});
    const Damage damage = Damage::Between(Listing(before), Listing(after));
    ASSERT_FALSE(damage.whole);
    ASSERT_LE(damage.areas.size(), Damage::MostAreas);
    for (const Damage::Area& area : damage.areas)
        EXPECT_LE(area.max.x - area.min.x, 24) << "a column on each side, never one across, and nothing hidden";

    after.Add(Quad::Upright({0, 0, 1, 1}, {}, {}));
    EXPECT_TRUE(Covered(Damage::Between(Listing(before), Listing(after)), {100, 100})[55 * 100 + 55])
        << "once an item above it changes, it shows";

    // A picture whose lower half is opaque hides that half of what moves behind it, and an item above it that
    // changes does not take that away.
    const auto picture = std::make_shared<Texture>(Picture(1, 1, Color32{255, 255, 255, 255}));
    const auto behind = [&](float x) {
        QuadList quads;
        quads.Add(Quad::Upright({x, 10, 20, 80}, {}, {255, 0, 0, 255}));
        quads.EndBatch();
        quads.Add(Quad::Upright({0, 0, 100, 100}, {0, 0, 1, 1}, {255, 255, 255, 255}), picture, {0, 0, 1, 0.5f});
        quads.Add(Quad::Upright({60 + x, 10, 10, 10}, {}, {0, 0, 255, 255}));
        return quads;
    };
    const std::vector<bool> moved = Covered(Damage::Between(Listing(behind(10)), Listing(behind(12))), {100, 100});
    EXPECT_TRUE(moved[80 * 100 + 20]) << "where it shows";
    EXPECT_FALSE(moved[20 * 100 + 20]) << "where the opaque half hides it";
    EXPECT_TRUE(moved[15 * 100 + 75]) << "what moved above";

    // What changes above it and across the edge of the opaque half is cut there, two pixels in for the texture's
    // smaller levels, so that what the half hides is drawn from the picture up.
    const auto across = [&](float y) {
        QuadList quads;
        quads.Add(Quad::Upright({0, 0, 100, 100}, {0, 0, 1, 1}, {255, 255, 255, 255}), picture, {0, 0, 1, 0.5f});
        quads.Add(Quad::Upright({20, y, 10, 40}, {}, {0, 0, 255, 255}));
        return quads;
    };
    const Damage cut = Damage::Between(Listing(across(20)), Listing(across(22)));
    for (const Damage::Area& area : cut.areas)
        EXPECT_FALSE(area.min.y < 48 && area.max.y > 48) << area.min.y << " to " << area.max.y;
    const std::vector<bool> cutCovered = Covered(cut, {100, 100});
    EXPECT_TRUE(cutCovered[30 * 100 + 25] && cutCovered[60 * 100 + 25]) << "both sides of the cut";
    // Two opaque halves side by side hide the lower half together, but an area is drawn from one item that hides all
    // of it, so a cut at their edge would only cost another pass over the draws.
    const auto acrossHalves = [&](float y) {
        QuadList quads;
        quads.Add(Quad::Upright({0, 0, 50, 100}, {0, 0, 1, 1}, {255, 255, 255, 255}), picture, {0, 0, 1, 0.5f});
        quads.Add(Quad::Upright({50, 0, 50, 100}, {0, 0, 1, 1}, {255, 255, 255, 255}), picture, {0, 0, 1, 0.5f});
        quads.Add(Quad::Upright({40, y, 20, 40}, {}, {0, 0, 255, 255}));
        return quads;
    };
    EXPECT_EQ(Damage::Between(Listing(acrossHalves(20)), Listing(acrossHalves(22))).areas.size(), 1u);

    QuadList dim, lit;
    for (int i = 0; i < 200; ++i) {
        const Rect place{static_cast<float>(i % 20 * 5), static_cast<float>(i / 20 * 10), 1, 1};
        dim.Add(Quad::Upright(place, {}, {255, 255, 255, 100}));
        lit.Add(Quad::Upright(place, {}, {255, 255, 255, 200}));
    }
    const std::vector<bool> twinkled = Covered(Damage::Between(Listing(dim), Listing(lit)), {100, 100});
    for (int i = 0; i < 200; ++i)
        EXPECT_TRUE(twinkled[static_cast<size_t>(i / 20 * 10 * 100 + i % 20 * 5)]) << "many far apart, " << i;
}

TEST(DamageTest, BoundsATurnedRoundPictureByItsCircleAndDrawsRoundAWindowAcrossIt) {
    // Round rays turning behind a window of three slices that meet, which hides its middle but does not reach across.
    const auto picture = std::make_shared<Texture>(Picture(1, 1, Color32{255, 255, 255, 255}));
    const auto turned = [&](float degrees) {
        QuadList quads;
        Quad quad;
        const Vector2 offsets[] = {{-30, -30}, {-30, 30}, {30, 30}, {30, -30}};
        const float radians = glm::radians(degrees);
        for (int i = 0; i < 4; ++i)
            quad.corners[i].position =
                Vector2(50) + Vector2(offsets[i].x * std::cos(radians) - offsets[i].y * std::sin(radians),
                                      offsets[i].x * std::sin(radians) + offsets[i].y * std::cos(radians));
        quads.Add(quad, picture, {}, 1);
        quads.EndBatch();
        for (const float x : {20, 40, 60})
            quads.Add(Quad::Upright({x, 30, 20, 40}, {}, {255, 255, 255, 255}));
        return quads;
    };
    const Damage damage = Damage::Between(Listing(turned(40)), Listing(turned(45)));
    ASSERT_FALSE(damage.whole);
    const std::vector<bool> covered = Covered(damage, {100, 100});
    EXPECT_TRUE(covered[80 * 100 + 50]) << "above the window";
    EXPECT_TRUE(covered[50 * 100 + 21]) << "beside it";
    EXPECT_FALSE(covered[50 * 100 + 50]) << "behind it";
    EXPECT_FALSE(covered[10 * 100 + 10]) << "in a corner of the turned square, which shows nothing";
}

TEST(LayerTest, EndsAtTheLastItemThatSpansTheScreenUnlessThatIsALoneSkyOverNothing) {
    const Rect screen{0, 0, 100, 100}, small{10, 10, 20, 20};
    struct Case {
        const char* name;
        std::vector<Rect> items;
        bool scene;
        uint32_t end;
    };
    const Case cases[] = {
        {"nothing spans the screen", {small, small}, true, 0},
        {"a sky over an empty scene, with items above", {screen, small, small}, false, 0},
        {"a sky over a scene", {screen, small}, true, 1},
        {"a dimmer over a sky", {screen, small, screen, small}, false, 3},
        {"a dimmer over an item", {small, screen, small}, false, 2},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        QuadList quads;
        for (const Rect& item : each.items)
            quads.Add(Quad::Upright(item, {}, {0, 0, 0, 128}));
        DrawList list = Listing(quads);
        if (each.scene)
            list.screen.draws.emplace_back(QuadDraw{});
        EXPECT_EQ(Layer::EndOf(list), each.end);
    }
}

/// A step's change that gives `slot` the colour `colour`.
std::function<void()> Paint(Color32& slot, Color32 colour) {
    return [&slot, colour] { slot = colour; };
}

/// Draws each frame both ways, kept and anew, and finds the two alike.
class FullAndPartialTest : public RenderTest {
protected:
    /// Fails at the first pixel that differs. Gives the share of the screen that the kept picture drew again.
    double DrawBothWays() {
        Graphics::Compose(overlay);
        const Picture& partial = drawn = Graphics::Capture();
        const int64_t redrawn = Graphics::statistics().redrawnPixels;
        const Picture whole = Graphics::CaptureWhole();
        EXPECT_EQ(partial.width, whole.width);
        for (int y = 0; y < whole.height; ++y)
            for (int x = 0; x < whole.width; ++x)
                if (partial.at(x, y) != whole.at(x, y)) {
                    ADD_FAILURE() << "a stale pixel at " << x << ", " << y;
                    return 1;
                }
        const Screen& screen = Screen::Instance();
        return static_cast<double>(redrawn) / (screen.width * screen.height);
    }

    /// A camera of its own, away from the scene at `x`, that draws a tile of `color` into a small texture.
    struct PictureRig {
        Camera& camera;
        MeshRenderer& turning;
    };
    PictureRig AddPictureRig(float x = 40, Color32 color = Green) {
        Transform& rig = SceneObject::Create("Rig").transform();
        rig.localPosition({x, 0, 0});
        Camera& camera = AddCamera(&rig);
        camera.targetTexture(std::make_shared<RenderTexture>(Vector2Int(32)));
        return {camera, AddTile({}, Unlit(color), &rig)};
    }

    /// A frame of a run in which a camera's picture turns on the canvas: what changes first, and how it is drawn.
    struct TurningStep {
        const char* name;
        std::function<void()> change;
        /// Whether some of it is drawn over what is kept beneath the picture.
        bool overUnderlay;
        /// The pixels drawn again, where the step knows them.
        std::optional<int64_t> redrawnPixels = std::nullopt;
    };
    /// Turns `picture` a little in each of the `steps`, after its change, and draws the canvas that `fill` gives.
    void TurnThrough(const PictureRig& picture, const std::function<void()>& fill, std::span<const TurningStep> steps) {
        float angle = 0;
        for (const TurningStep& step : steps) {
            SCOPED_TRACE(step.name);
            step.change();
            picture.turning.transform().rotation(Euler(0, 0, angle += 10));
            fill();
            const double redrawn = DrawBothWays();
            EXPECT_EQ(Graphics::statistics().overUnderlay > 0, step.overUnderlay);
            if (step.overUnderlay) {
                EXPECT_LT(redrawn, 0.5);
            }
            if (step.redrawnPixels) {
                EXPECT_EQ(Graphics::statistics().redrawnPixels, *step.redrawnPixels);
            }
        }
    }

    /// The last picture of the kept one.
    Picture drawn;
};

TEST_F(FullAndPartialTest, EveryFrameLooksAsIfItWereDrawnWhole) {
    SceneObject::Create("Sun").Add<Light>().transform().rotation(Euler(0, 25, 0));
    MeshRenderer& floor = AddTile({}, {});
    floor.transform().localScale(Vector3(5));
    MeshRenderer& piece = AddTile({1, 1, -1}, Unlit(Red));
    const PictureRig picture = AddPictureRig();
    Camera& rigCamera = picture.camera;
    MeshRenderer& turning = picture.turning;
    const auto sprite = std::make_shared<Texture>(Picture(2, 2, White));

    // Each step changes the frame, and says whether that could be drawn in part.
    float fade = 1;
    Vector2 at{10, 10};
    // A spot on an opaque patch, which hides the bar beneath where the spot is drawn again.
    Vector2 spot{66, 70};
    std::optional<Rect> clip;
    // The piece of the camera's picture shown, and where it is cut off.
    Rect shownPiece{0, 0, 1, 1};
    std::optional<Rect> pictureClip;
    bool shown = true;
    const auto fill = [&] {
        overlay.Clear();
        overlay.Add(Quad::Upright({0, 80, 100, 20}, {}, {40, 40, 40, 255}));
        overlay.Add(Quad::Upright({56, 56, 32, 32}, {}, {90, 90, 90, 255}));
        overlay.Add(Quad::Upright({spot.x, spot.y, 4.5f, 4.5f}, {}, {250, 200, 0, 160}));
        overlay.Add(Quad::Upright({at.x, at.y, 12.5f, 7.25f}, {0, 0, 1, 1}, {255, 255, 255, 255}), sprite);
        overlay.Clip(pictureClip);
        overlay.Add(Quad::Upright({60, 10, 30, 30}, shownPiece, {255, 255, 255, static_cast<uint8_t>(255 * fade)}),
                    rigCamera.targetTexture());
        overlay.Clip(clip);
        if (shown)
            overlay.Add(Quad::Upright({20, 50, 40, 20}, {}, {0, 0, 200, 200}));
        overlay.Clip(std::nullopt);
    };
    struct Step {
        const char* name;
        std::function<void()> change;
        bool partial;
    };
    const Step steps[] = {
        {"the first frame", [] {}, false},
        // The first frame is drawn whole, and not kept; the next begins to keep one, and is drawn whole into it.
        {"the same frame", [] {}, false},
        {"a sprite that moves by part of a pixel", [&] { at += Vector2(3.3f, 1.7f); }, true},
        {"a fade", [&] { fade = 0.5f; }, true},
        {"a spot that moves on an opaque patch", [&] { spot += Vector2(5.6f, 6.3f); }, true},
        {"and over its edge",
         [&] {
             spot = {70, 84};
         },
         true},
        {"a clip",
         [&] {
             clip = Rect{30, 55, 10, 30};
         },
         true},
        {"a hidden item", [&] { shown = false; }, true},
        {"a shown item", [&] { shown = true; }, true},
        {"a camera's picture that turns", [&] { turning.transform().rotation(Euler(0, 0, 30)); }, true},
        // Only what shows of a camera's picture is drawn, and the rest when it comes into view.
        {"a piece of a camera's picture",
         [&] {
             shownPiece = {0, 0, 0.5f, 1};
         },
         true},
        {"that piece turning", [&] { turning.transform().rotation(Euler(0, 0, 50)); }, true},
        {"the rest of the picture coming into view",
         [&] {
             shownPiece = {0.5f, 0, 0.5f, 1};
         },
         true},
        {"the picture turning, cut off by a clip",
         [&] {
             shownPiece = {0, 0, 1, 1};
             pictureClip = Rect{60, 10, 12, 30};
             turning.transform().rotation(Euler(0, 0, 70));
         },
         true},
        {"the clip moving on",
         [&] {
             pictureClip = Rect{75, 10, 15, 30};
         },
         true},
        {"all of it shown", [&] { pictureClip.reset(); }, true},
        {"a piece of the scene that moves",
         [&] {
             piece.transform().localPosition({-2, 1, -1});
         },
         false},
        {"a shadow that moves",
         [&] {
             piece.transform().localPosition({-2, -1, -1});
         },
         false},
        {"the scene moving on",
         [&] {
             piece.transform().localPosition({-1, -1, -1});
         },
         false},
        {"the scene moving on, until the picture is no longer kept",
         [&] {
             piece.transform().localPosition({0, -1, -1});
         },
         false},
        {"the same frame again, which begins to keep one", [] {}, false},
        {"a texture's new pixels", [&] { sprite->Update(std::make_shared<Picture>(2, 2, Green)); }, true},
        {"a window wider than a portrait", [] { Screen::Instance().spareWidth = 60; }, false},
        {"a sprite that moves in it",
         [&] {
             at = {70, 60};
         },
         true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        fill();
        const double redrawn = DrawBothWays();
        EXPECT_THAT(drawn.at(Screen::Instance().left() + 95, 90), LooksLike(Color32{40, 40, 40, 255}))
            << "the screen where the window shows it";
        if (step.partial) {
            EXPECT_LT(redrawn, 0.5);
        } else {
            EXPECT_EQ(redrawn, 1);
        }
    }
}

TEST_F(FullAndPartialTest, WhatLiesBeneathADimmerIsKeptWhileItHoldsStill) {
    MeshRenderer& piece = AddTile({1, 1, -1}, Unlit(Red));
    const PictureRig picture = AddPictureRig();
    Camera& rigCamera = picture.camera;
    MeshRenderer& turning = picture.turning;
    const auto sprite = std::make_shared<Texture>(Picture(2, 2, White));

    Vector2 beneath{10, 10}, above{30, 30};
    uint8_t dimness = 128;
    const auto fill = [&] {
        overlay.Clear();
        overlay.Add(Quad::Upright({beneath.x, beneath.y, 12.5f, 7.25f}, {0, 0, 1, 1}, White), sprite);
        overlay.Add(Quad::Upright({60, 10, 30, 30}, {0, 0, 1, 1}, White), rigCamera.targetTexture());
        // The dimmer, in one batch with the popup's sheet.
        overlay.Add(Quad::Upright({0, 0, 100, 100}, {}, {0, 0, 0, dimness}), sprite);
        overlay.Add(Quad::Upright({20, 20, 60, 60}, {0, 0, 1, 1}, {250, 250, 250, 255}), sprite);
        overlay.Add(Quad::Upright({above.x, above.y, 9.5f, 5.5f}, {}, Blue));
    };
    struct Step {
        const char* name;
        std::function<void()> change;
        bool overLayer, partial;
    };
    const Step steps[] = {
        {"the first frame", [] {}, false, false},
        {"the same frame, beneath which nothing moved", [] {}, true, false},
        {"an item above that moves", [&] { above += Vector2(3.3f, 1.7f); }, true, true},
        {"most of the screen above, which is drawn whole over the layer",
         [&] {
             above = {0, 0};
             overlay.Clear();
         },
         true, false},
        {"the dimmer fading", [&] { dimness = 160; }, false, false},
        {"the dimmer still again", [] {}, true, false},
        {"an item beneath that moves", [&] { beneath += Vector2(1.5f, 0); }, false, true},
        {"the scene",
         [&] {
             piece.transform().localPosition({-2, 1, -1});
         },
         false, false},
        {"a camera's picture beneath that turns", [&] { turning.transform().rotation(Euler(0, 0, 30)); }, false, true},
        // Which the dimmer and the sheet show too.
        {"a texture's new pixels", [&] { sprite->Update(std::make_shared<Picture>(2, 2, Green)); }, false, false},
        {"nothing beneath, and an item above that moves",
         [&] {
             above = {50, 50};
         },
         true, true},
        {"the same again", [] {}, true, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        fill();
        if (std::string_view(step.name).starts_with("most"))
            overlay.Add(Quad::Upright({0, 0, 100, 90}, {}, {255, 255, 255, 100}));
        const double redrawn = DrawBothWays();
        EXPECT_EQ(Graphics::statistics().overLayer, step.overLayer);
        if (step.partial) {
            EXPECT_LT(redrawn, 0.5);
        }
    }
}

TEST_F(FullAndPartialTest, WhatLiesBeneathACamerasPictureIsKeptWhileItHoldsStill) {
    const PictureRig picture = AddPictureRig();
    const auto sprite = std::make_shared<Texture>(Picture(2, 2, White));
    Vector2 far{10, 75};
    Color32 ray{250, 200, 0, 120}, label{0, 0, 0, 120};
    const auto fill = [&] {
        overlay.Clear();
        overlay.Add(Quad::Upright({0, 0, 100, 100}, {}, {30, 60, 90, 255}));
        overlay.Add(Quad::Upright({far.x, far.y, 10, 10}, {}, {200, 0, 0, 160}));
        // A cell: a card, a sprite and the camera's picture, and a label across the picture's edge.
        overlay.Add(Quad::Upright({50, 10, 40, 40}, {}, {250, 240, 220, 200}));
        overlay.Add(Quad::Upright({60, 20, 20, 20}, {0, 0, 1, 1}, ray), sprite);
        overlay.Add(Quad::Upright({56, 16, 28, 28}, {0, 0, 1, 1}, White), picture.camera.targetTexture());
        overlay.Add(Quad::Upright({52, 12, 36, 8}, {}, label));
    };
    const TurningStep steps[] = {
        {"the first frame", [] {}, false},
        {"the same frame", [] {}, false},
        // Kept once nothing beneath the picture has moved for two frames, as the picture turned in each.
        {"the picture turning", [] {}, true},
        {"and on", [] {}, true},
        {"the sprite beneath it changing colour", Paint(ray, {0, 200, 250, 120}), false},
        {"the picture turning on over it", [] {}, false},
        {"and on", [] {}, true},
        {"an item beneath far from it moving", [&] { far += Vector2(3.5f, 1); }, true},
        {"the label above it changing colour", Paint(label, {200, 0, 200, 160}), true},
        {"the sprite's new pixels", [&] { sprite->Update(std::make_shared<Picture>(2, 2, Green)); }, false},
        // What changes beneath on every other frame is not kept.
        {"the picture turning on", [] {}, false},
        {"the sprite changing colour again", Paint(ray, {250, 0, 0, 120}), false},
        {"the picture turning on again", [] {}, false},
        {"the sprite changing back", Paint(ray, {0, 200, 250, 120}), false},
        {"and the picture on", [] {}, false},
        {"and on, with nothing beneath changed for two frames", [] {}, true},
    };
    TurnThrough(picture, fill, steps);
}

TEST_F(FullAndPartialTest, WhatLiesBetweenPicturesDrawnOverWhatIsKeptIsDrawnOnlyWhereItChanged) {
    const PictureRig picture = AddPictureRig();
    Color32 between{200, 0, 0, 160};
    bool last = false;
    const auto fill = [&] {
        overlay.Clear();
        overlay.Add(Quad::Upright({0, 0, 100, 100}, {}, {30, 60, 90, 255}));
        // Two cells side by side, each showing half of the picture, so near that their damage joins across the gap.
        overlay.Add(Quad::Upright({10, 10, 80, 30}, {}, {250, 240, 220, 200}));
        overlay.Add(Quad::Upright({12, 12, 30, 26}, {0, 0, 0.5f, 1}, White), picture.camera.targetTexture());
        overlay.Add(Quad::Upright({46, 14, 8, 22}, {}, between));
        overlay.Add(Quad::Upright({58, 12, 30, 26}, {0.5f, 0, 0.5f, 1}, White), picture.camera.targetTexture());
        if (last)
            overlay.Add(Quad::Upright({49, 14, 6, 22}, {}, {0, 0, 200, 200}));
    };
    // Each picture's bounds out to the grid of the damage, drawn again alone while all between them holds still.
    constexpr int64_t Pictures = 2 * 40 * 32;
    const TurningStep steps[] = {
        {"the first frame", [] {}, false},
        {"the same frame", [] {}, false},
        {"the picture turning", [] {}, true},
        {"and on", [] {}, true, Pictures},
        {"and on, as a last item comes in between the cells", [&] { last = true; }, true},
        {"and on, as it goes", [&] { last = false; }, true},
        {"and on", [] {}, true, Pictures},
        {"and on, as the mark between the cells changes", Paint(between, {0, 200, 0, 200}), true},
        {"and on", [] {}, true, Pictures},
        {"and on", [] {}, true, Pictures},
    };
    TurnThrough(picture, fill, steps);
}

TEST_F(FullAndPartialTest, WhatLiesBeneathACamerasPictureIsDrawnAgainWhereTheSceneShowsAnotherThatChanged) {
    const PictureRig shown = AddPictureRig(), scenes = AddPictureRig(80, Red);
    Material showing = Unlit(White);
    showing.texture = scenes.camera.targetTexture();
    AddTile({}, showing).transform().localScale(Vector3(5));
    const auto fill = [&] {
        overlay.Clear();
        overlay.Add(Quad::Upright({30, 30, 40, 40}, {}, {250, 240, 220, 100}));
        overlay.Add(Quad::Upright({35, 35, 30, 30}, {0, 0, 1, 1}, {255, 255, 255, 120}), shown.camera.targetTexture());
    };
    const TurningStep steps[] = {
        {"the first frame", [] {}, false},
        {"the same frame", [] {}, false},
        {"the picture turning", [] {}, true},
        {"and on", [] {}, true},
        // Drawn whole, as is every change to the scene; what was kept beneath the picture holds the old scene.
        {"the scene's picture turning", [&] { scenes.turning.transform().rotation(Euler(0, 0, 45)); }, false},
        {"the picture turning on", [] {}, false},
        {"and on, over what is kept of the new scene", [] {}, true},
        {"and on", [] {}, true},
    };
    TurnThrough(shown, fill, steps);
}

TEST_F(FullAndPartialTest, AreasThatOverlapAtACornerTakeTheSeeThroughItemAboveOnce) {
    AddTile({}, Unlit(Red)).transform().localScale(Vector3(5));
    // What lies beneath both areas is copied into each before any item in them is drawn, unless they overlap.
    Color32 large{0, 0, 200, 255}, small{0, 200, 0, 255};
    const auto fill = [&] {
        overlay.Clear();
        overlay.Add(Quad::Upright({8, 8, 40, 40}, {}, large));
        overlay.Add(Quad::Upright({52, 52, 20, 20}, {}, small));
        overlay.Add(Quad::Upright({24, 24, 40, 40}, {}, {255, 255, 255, 100}));
    };
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        if (frame == 2) {
            large = {200, 0, 0, 255};
            small = {200, 200, 0, 255};
        }
        fill();
        const double redrawn = DrawBothWays();
        if (frame == 2) {
            EXPECT_LT(redrawn, 0.5);
        }
    }
}

TEST_F(FullAndPartialTest, AFrameDrawnWholeSkipsOnlyWhatOpaqueItemsAboveHide) {
    // Large enough for covers that are worth drawing round.
    Screen::Instance() = {300, 300};
    AddTile({}, Unlit(Red));
    Vector2 sheet{30, 30}, spot{30, 30}, mark{10, 120};
    const auto fill = [&] {
        overlay.Clear();
        overlay.Add(Quad::Upright({spot.x, spot.y, 60, 60}, {}, {0, 200, 0, 160}));
        // Opaque, but cut by its clip to its lower part.
        overlay.Clip(Rect{0, 0, 300, 80});
        overlay.Add(Quad::Upright({0, 0, 300, 160}, {}, {40, 40, 40, 255}));
        overlay.Clip(std::nullopt);
        overlay.Add(Quad::Upright({20, 20, 100, 100}, {}, {0, 0, 200, 160}));
        // A dimmer, and the sheet's shadow and the sheet above it.
        overlay.Add(Quad::Upright({0, 0, 300, 300}, {}, {0, 0, 0, 128}));
        overlay.Add(Quad::Upright({sheet.x - 10, sheet.y - 10, 260, 260}, {}, {0, 0, 0, 77}));
        overlay.Add(Quad::Upright({sheet.x, sheet.y, 240, 240}, {}, {250, 250, 250, 255}));
        // A mark above, across its edge.
        overlay.Add(Quad::Upright({mark.x, mark.y, 60, 30}, {}, {200, 0, 0, 160}));
    };
    struct Step {
        const char* name;
        std::function<void()> change;
        /// Whether it is drawn whole on purpose, as the drawn-frame benchmarks are.
        bool redrawWhole;
        bool whole, overLayer;
    };
    const Step steps[] = {
        {"the first frame", [] {}, false, true, false},
        // The items up to the dimmer are kept, drawn whole round the clipped cover.
        {"the same frame, beneath which nothing moved", [] {}, false, true, true},
        {"the sheet moving far, drawn whole over the layer",
         [&] {
             sheet = {50, 45};
         },
         false, true, true},
        {"the mark moving, drawn in part over the layer", [&] { mark += Vector2(3, 2); }, false, false, true},
        {"what lies beneath the sheet moving",
         [&] {
             spot = {60, 100};
         },
         false, false, false},
        {"the same frame drawn whole, with no layer", [] {}, true, true, false},
        {"the sheet moving far, drawn whole",
         [&] {
             sheet = {10, 20};
         },
         true, true, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        fill();
        if (step.redrawWhole)
            Graphics::RedrawWhole();
        const double redrawn = DrawBothWays();
        EXPECT_EQ(Graphics::statistics().overLayer, step.overLayer);
        EXPECT_EQ(redrawn == 1, step.whole);
        if (step.whole && !step.overLayer) {
            EXPECT_GT(Graphics::statistics().overlayDrawCalls, static_cast<int>(overlay.batches().size()))
                << "what lies beneath the sheet is drawn round it";
        }
    }
}
} // namespace
