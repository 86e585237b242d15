/*
 * Draws small scenes and overlays into a picture and checks single pixels, draw counts and whether
 * anything changed. In the default view a unit is ten pixels and a tile is 2 units wide, so one at
 * the origin covers pixels 40 to 60, over a blue background and with rows counted from the bottom.
 * The statistics are read after the draw they describe and before the next. Two tests draw the
 * same quads with a batch each and then batched together, and demand equal pixels; others set a
 * texture read ahead beside the same picture uploaded as it is.
 */
#include "platform/render/Light.h"
#include "platform/render/QuadRenderer.h"
#include "platform/render/RenderPipelineAsset.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderTest.h"
#include "platform/render/gl/GlContext.h"

#include <GLES3/gl3.h>

#include <functional>

namespace {
using DrawingTest = RenderTest;

// A plain sign of 2 by 2 units around its object's origin, opaque green, with no texture.
struct GreenSign : QuadRenderer {
    void Fill(QuadList& quads) override { quads.Add(Quad::Upright({-1, -1, 2, 2}, {}, {0, 255, 0, 255})); }
};

/// The picture written to `file`, and a texture of it that has begun reading it ahead, as the window host does.
std::shared_ptr<Texture> ReadAheadFrom(const Picture& picture, const std::filesystem::path& file) {
    // The file has to exist before the texture is made, since constructing one from a missing file
    // throws.
    picture.WritePng(file);
    auto texture = std::make_shared<Texture>(file, Texture::Kind::Clamped);
    texture->ReadAhead();
    return texture;
}
} // namespace

TEST_F(DrawingTest, SunlitColoursAreTrueAndShadowsAreSoftAndClean) {
    constexpr Color32 Linen{0xCF, 0xE8, 0xE2, 255};
    SceneObject::Create("Sun").Add<Light>().transform().rotation(Euler(0, 25, 0));
    AddTile({}, {.color = Linen.ToColor(), .gloss = 0}).transform().localScale(Vector3(5));
    // Sunlight turned by 25 degrees shifts by 15 * tan 25 = 7 on its way from z -15 to 0, which
    // carries the shadow from x -7 to the middle.
    AddTile({-7, 0, -15}, {}); // Behind the camera and beside its view, yet its shadow falls in the middle.
    // Four units now fill the 100 pixels, 25 to a unit, so the shadow covers about 25 to 75 in
    // height. Row 90 lies clear of it and must show the plain colour throughout.
    camera.orthographicSize(2);

    const Picture picture = Draw();
    const Color32 shade = picture.at(50, 50);
    EXPECT_LT(shade.g, Linen.g - 35);
    EXPECT_GT(shade.b, shade.g) << "shade is cool";
    int edgePixels = 0;
    for (int x = 0; x < 100; ++x) {
        EXPECT_THAT(picture.at(x, 90), LooksLike(Linen));
        // Counts pixels in the middle column that are neither full shade nor full light, with a
        // margin of 3 on both sides. A hard shadow edge would leave none.
        edgePixels += picture.at(50, x).g > shade.g + 3 && picture.at(50, x).g < picture.at(50, 90).g - 3;
    }
    EXPECT_GE(edgePixels, 2);
}

TEST_F(DrawingTest, ShadowMapHoldsOnlyWhatCanShadeWhatIsSeen) {
    SceneObject::Create("Sun").Add<Light>().transform().rotation(Euler(0, 25, 0));
    AddTile({}, {}).transform().localScale(Vector3(5));
    AddTile({-7, 0, -15}, {}); // Out of sight, between the sun and the middle.
    AddTile({8, 0, 5}, {});    // Out of sight, and the sun is behind it.
    camera.orthographicSize(2);

    const Picture picture = Draw();
    // Two triangles each for the floor in view, the floor in the shadow map and the caster in the
    // shadow map make 6. The tile at (8, 0, 5) would raise this to 8 if it were let into the map.
    EXPECT_EQ(Graphics::statistics().triangles, 6) << "the floor twice, and the caster whose shadow is seen";
    EXPECT_LT(picture.at(50, 50).g, picture.at(50, 90).g - 35);
}

TEST_F(DrawingTest, PropertyBlockChangesOnlyTheFirstMaterial) {
    MeshRenderer& renderer = AddTile({}, {});
    // Both materials start out red, so the two halves of the tile can differ only through the
    // block.
    renderer.materials({std::make_shared<Material>(Unlit(Red)), std::make_shared<Material>(Unlit(Red))});
    MaterialPropertyBlock block;
    block.SetColor("_BaseColor", {1, 1, 0});
    // Yellow from the colour times cyan from the texture leaves green, so green shows that both
    // properties of the block took effect.
    block.SetTexture("_BaseMap", std::make_shared<Texture>(Picture(1, 1, {0, 255, 255, 255})));
    renderer.SetPropertyBlock(block);

    const Picture picture = Draw();
    EXPECT_THAT(picture.at(44, 56), LooksLike(Green));
    EXPECT_THAT(picture.at(56, 44), LooksLike(Red));
    // A property name that is not known throws instead of being ignored.
    EXPECT_ANY_THROW(block.SetColor("_Colour", {}));
}

TEST_F(DrawingTest, SeeThroughThingsBlendFromTheBackAndHideBehindSolids) {
    // The red tile is added before the sign but lies nearer the camera, so drawing in the order of
    // creation would let the opaque sign cover it.
    AddTile({0, 0, -2}, {.shading = Shading::Unlit, .color = {1, 0, 0, 0.5f}, .transparent = true});
    auto& sign = SceneObject::Create("Sign").Add<GreenSign>();
    AddTile({1.5f, 0, -3}, Unlit(White));
    const Picture picture = Draw();
    // Half red over green gives (128, 128, 0). At x 57 the solid tile, which begins at pixel 55
    // and is nearest of all, hides both.
    EXPECT_THAT(picture.at(45, 50), LooksLike(Color32{128, 128, 0}));
    EXPECT_THAT(picture.at(57, 50), LooksLike(White));

    // On top, the sign ignores depth and also comes after the red tile, so the same pixel turns
    // pure green.
    sign.onTop(true);
    EXPECT_THAT(Draw().at(57, 50), LooksLike(Green));
}

TEST_F(DrawingTest, FogFollowsTheNewestScene) {
    AddTile({}, Unlit(Red));
    RenderSettings::Active() = {.fog = true, .fogColor = Green.ToColor(), .fogDensity = 0.1f, .fogEndDistance = 40};
    // The tile is 10 units from the camera. Linear fog is then 10 / 40, a quarter, so red falls to
    // 191. Both exponential modes leave e^-1 = 0.37 of the red, 94, because density times distance
    // is 1 and squaring changes nothing.
    const std::pair<FogMode, Color32> cases[] = {
        {FogMode::Linear, {191, 64}}, {FogMode::Exponential, {94, 161}}, {FogMode::ExponentialSquared, {94, 161}}};
    for (const auto& [mode, color] : cases) {
        RenderSettings::Active().fogMode = mode;
        EXPECT_THAT(Draw().at(50, 50), LooksLike(color));
    }

    // The newly added scene settings have no fog and take over from the ones set above; when their
    // object is switched off, the earlier ones are in force again.
    SceneObject& clearScene = SceneObject::Create("Air").Add<SceneRenderSettings>().gameObject();
    EXPECT_THAT(Draw().at(50, 50), LooksLike(Red));
    clearScene.SetActive(false);
    EXPECT_TRUE(RenderSettings::Active().fog);
}

TEST_F(DrawingTest, CullsBatchesAndSmoothsEdges) {
    const auto triangle = std::make_shared<Mesh>(Mesh{tile->vertices, {0, 1, 2}});
    triangle->Finish();
    // AddTile draws whatever mesh `tile` holds, so the objects below are single triangles and the
    // triangle count equals the number of objects drawn.
    tile = triangle;
    AddTile({-3, 0, 0}, Unlit(Red));
    // A shift of 0.025 units is a quarter of a pixel. The left edge falls at 40.25, so pixel 40 is
    // only partly covered and must come out between background and full green.
    AddTile({0.025f, 0, 0}, Unlit(Green));
    AddTile({3, 0, 0}, Unlit(White)).transform().localScale({-1, 1, 1});
    // This one spans 6 to 8 units, past the view's edge at 5, and the next sits in layer 4, which
    // the mask leaves out. Neither may be counted.
    AddTile({7, 0, 0}, Unlit(Red));
    AddTile({0, 3, 0}, Unlit(Red)).gameObject().layer(4);
    camera.cullingMask(~(1u << 4));

    const Picture picture = Draw();
    EXPECT_EQ(Graphics::statistics().triangles, 3);
    // Three objects of three colours in two draws: a difference in colour alone does not split a
    // batch.
    EXPECT_EQ(Graphics::statistics().drawCalls, 2);
    EXPECT_THAT(picture.at(15, 55), LooksLike(Red));
    EXPECT_THAT(picture.at(85, 55), LooksLike(White)) << "a mirrored mesh keeps its outside";
    EXPECT_THAT(picture.at(40, 55).g, testing::AllOf(testing::Gt(50), testing::Lt(220)));
}

TEST_F(DrawingTest, OnTheCpuSmoothingStandsInForSamplesAndSparesSigns) {
    // Smoke that lies over the right half of the sign, nearer the camera: drawn after it, over its marked pixels.
    AddTile({3.5f, 0, -1}, {.shading = Shading::Unlit, .color = {0.2f, 0.2f, 0.5f, 0.5f}, .transparent = true})
        .transform()
        .localScale({0.5f, 1, 1});
    // The smoke was added while `tile` was still the full square. From here on AddTile makes
    // triangles, whose slanted edge is what the smoothing is measured on, so the order matters.
    const auto triangle = std::make_shared<Mesh>(Mesh{tile->vertices, {0, 1, 2}});
    triangle->Finish();
    tile = triangle;
    AddTile({-3, 0, 0}, Unlit(Red)).transform().localScale({2, 2, 1});

    // A sign of 20 by 20 pixels that shows checks of 2 by 2, a texel a pixel: their corners are edges to smooth.
    Picture checks(20, 20, Red);
    // Two pixels to a check in both directions: texels (0, 0) to (1, 1) give 0 + 0, which is even
    // and white, and (2, 0) gives 1 + 0, which stays red.
    for (int y = 0; y < checks.height; ++y)
        for (int x = 0; x < checks.width; ++x)
            if ((x / 2 + y / 2) % 2 == 0)
                checks.at(x, y) = White;
    struct CheckedSign : QuadRenderer {
        Resource<Texture> sprite;
        void Fill(QuadList& quads) override {
            quads.Add(Quad::Upright({-1, -1, 2, 2}, {0, 0, 1, 1}, White), sprite, QuadList::Whole);
        }
    };
    auto& sign = SceneObject::Create("Sign").Add<CheckedSign>();
    sign.sprite = std::make_shared<Texture>(checks);
    sign.transform().localPosition({3, 0, 0});

    struct Drawn {
        Picture picture;
        Graphics::Statistics statistics;
        /// Pixels along a row through the slanted edge of the triangle that are neither red nor the background.
        int blended = 0;
    };
    const auto drawWith = [&](int samples, bool smoothing) {
        // Each call installs a new pipeline for the same scene, so the three pictures differ only
        // by samples and smoothing.
        RenderPipelineAsset::Current(std::make_shared<RenderPipelineAsset>(
            RenderPipelineAsset{.antiAliasing = samples, .edgeSmoothing = smoothing}));
        // Initialisers in braces run from left to right, so the statistics are those of the draw
        // beside them.
        Drawn drawn{Draw(), Graphics::statistics()};
        for (int x = 0; x < 50; ++x)
            drawn.blended += drawn.picture.at(x, 50).r > 30 && drawn.picture.at(x, 50).r < 225;
        return drawn;
    };
    const Drawn one = drawWith(1, false), four = drawWith(4, false), smoothed = drawWith(4, true);
    // Asked only after drawing, because glGetString needs a current context. The expectations
    // below hold for a renderer on the CPU, so any other stops the test here.
    ASSERT_THAT(reinterpret_cast<const char*>(glGetString(GL_RENDERER)), testing::HasSubstr("llvmpipe"))
        << "the tests draw on the CPU";

    EXPECT_EQ(one.statistics.screenSamples, 1);
    EXPECT_FALSE(one.statistics.screenSmoothed);
    EXPECT_EQ(one.blended, 0) << "one sample leaves the edge stepped";
    EXPECT_EQ(four.statistics.screenSamples, 4);
    EXPECT_FALSE(four.statistics.screenSmoothed) << "a pipeline that does not ask keeps its samples";
    EXPECT_GT(four.blended, 0);
    // Four samples were asked for. With smoothing allowed, the CPU draws one sample and smooths
    // the result instead.
    EXPECT_EQ(smoothed.statistics.screenSamples, 1);
    EXPECT_TRUE(smoothed.statistics.screenSmoothed);
    EXPECT_GT(smoothed.blended, 0) << "the stepped edge is smoothed";
    EXPECT_TRUE(smoothed.picture.pixels != four.picture.pixels) << "not the picture of four samples";

    // Within the sign, the smoke included, each pixel stands as one sample drew it.
    for (int y = 41; y < 59; ++y)
        for (int x = 71; x < 89; ++x)
            ASSERT_EQ(smoothed.picture.at(x, y), one.picture.at(x, y)) << x << ", " << y;
    EXPECT_NE(one.picture.at(85, 50), one.picture.at(75, 50)) << "the smoke is drawn";
}

// A renderer's name may carry more text, as the first case does, so it is not compared whole. An
// empty or unfamiliar name counts as a device that is not the CPU.
TEST(DrawsOnTheCpu, KnowsTheSoftwareRenderersByName) {
    const std::pair<const char*, bool> cases[] = {
        {"llvmpipe (LLVM 15.0.7, 256 bits)", true},
        {"softpipe", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"Mali-G78", false},
        {"Adreno (TM) 650", false},
        {"", false},
    };
    for (const auto& [renderer, onTheCpu] : cases)
        EXPECT_EQ(DrawsOnTheCpu(renderer), onTheCpu) << renderer;
}

TEST_F(DrawingTest, OnlyWhatChangedIsDrawnAgain) {
    const auto texture = std::make_shared<Texture>(Picture(1, 1, Red));
    MeshRenderer& renderer = AddTile({}, {.shading = Shading::Unlit, .texture = texture});
    // Composes a frame without drawing it, then asks whether it differs from the last one drawn. A
    // Draw must come first to give it something to compare with.
    const auto changesAfterAFrame = [&] {
        RunFrames(1);
        Graphics::Compose(overlay);
        return Graphics::Changed();
    };
    Draw();
    EXPECT_FALSE(changesAfterAFrame());

    overlay.Add(Quad::Upright({0, 0, 10, 10}, {}, White));
    EXPECT_TRUE(changesAfterAFrame());
    EXPECT_THAT(Draw().at(50, 50), LooksLike(Red));
    // The single call is the new overlay quad: the world beneath is still shown, yet it was not
    // drawn again.
    EXPECT_EQ(Graphics::statistics().drawCalls, 1);

    // The first update goes from 1 by 1 to 2 by 2. The second keeps that size, so it goes a
    // different way, into storage that already exists, and must show just as well.
    texture->Update(std::make_shared<Picture>(2, 2, Green));
    EXPECT_TRUE(changesAfterAFrame());
    EXPECT_THAT(Draw().at(50, 50), LooksLike(Green));
    texture->Update(std::make_shared<Picture>(2, 2, White));
    EXPECT_THAT(Draw().at(50, 50), LooksLike(White)) << "into the storage that the last picture of its size made";

    renderer.material(std::make_shared<Material>(Material{.shading = Shading::Water}));
    Draw();
    // Nothing was touched since the last draw, but water moves with time, so a frame that shows it
    // always counts as changed.
    EXPECT_TRUE(changesAfterAFrame());
}

TEST_F(DrawingTest, AWorldAndOverlayThatACoverHidesWhollyAreNotDrawn) {
    AddTile({}, Unlit(Red));
    const auto sprite = std::make_shared<Texture>(Picture(1, 1, White));
    const Rect whole{0, 0, 100, 100};
    // `hidden` says whether the cover lets the renderer skip what lies beneath. This takes a cover
    // that is opaque, upright, unclipped and as large as the screen; in doubt everything is drawn.
    struct Case {
        const char* name;
        std::function<void(QuadList&)> cover;
        bool hidden;
    };
    const Case cases[] = {
        {"an opaque plain quad", [&](QuadList& quads) { quads.Add(Quad::Upright(whole, {}, White)); }, true},
        {"an opaque piece of a sprite",
         [&](QuadList& quads) {
             quads.Add(Quad::Upright(whole, {0, 0, 1, 1}, White), sprite, QuadList::Whole);
         },
         true},
        {"a sprite not known to be opaque",
         [&](QuadList& quads) {
             quads.Add(Quad::Upright(whole, {0, 0, 1, 1}, White), sprite);
         },
         false},
        {"a see-through quad",
         [&](QuadList& quads) {
             // An alpha of 254 looks white but still lets a trace through, so it must not count as
             // opaque.
             quads.Add(Quad::Upright(whole, {}, {255, 255, 255, 254}));
         },
         false},
        {"a quad a pixel short",
         [&](QuadList& quads) {
             quads.Add(Quad::Upright({0, 0, 100, 99}, {}, White));
         },
         false},
        {"a clipped quad",
         [&](QuadList& quads) {
             // The clip begins at 1, which leaves the lowest row of pixels uncovered although the
             // quad itself is large enough.
             quads.Clip(Rect{0, 1, 100, 99});
             quads.Add(Quad::Upright(whole, {}, White));
         },
         false},
        {"a quad turned on its corner",
         [&](QuadList& quads) {
             // The diamond reaches 110 from the centre and the screen's corners are at 50 + 50 =
             // 100, so it does cover the screen. It still does not count, since only upright quads
             // are recognised as covers.
             quads.Add(
                 {{{{{50, -60}, {}, White}, {{-60, 50}, {}, White}, {{50, 160}, {}, White}, {{160, 50}, {}, White}}}});
         },
         false},
    };
    // Beneath the cover, a quad that moves.
    const auto coverAQuadAt = [&](const std::function<void(QuadList&)>& cover, float x) {
        overlay.Clear();
        overlay.Add(Quad::Upright({x, 40, 20, 20}, {}, Red));
        cover(overlay);
    };
    for (const auto& [name, cover, hidden] : cases) {
        // Only a pass that differs from the one drawn last is drawn, so each case starts from a hidden world.
        coverAQuadAt(cases[0].cover, 10);
        Draw();
        coverAQuadAt(cover, 10);
        const Picture picture = Draw();
        const Graphics::Statistics drawn = Graphics::statistics();
        // More draw calls than the overlay's own means that the world was drawn too.
        EXPECT_EQ(drawn.drawCalls > drawn.overlayDrawCalls, !hidden) << name;
        EXPECT_THAT(picture.at(50, 50), LooksLike(White)) << name << ": the cover is drawn all the same";
        // The red quad moves from 10 to 30 under the same cover. Where the cover hides it, the
        // frame must count as unchanged, and so need not be drawn at all.
        coverAQuadAt(cover, 30);
        Graphics::Compose(overlay);
        EXPECT_EQ(Graphics::Changed(), !hidden) << name << ": what moves beneath";
    }

    overlay.Clear();
    EXPECT_THAT(Draw().at(50, 50), LooksLike(Red)) << "the world shows again once nothing hides it";
}

TEST_F(DrawingTest, SpritesGlyphsAndPlainQuadsShareABatchUntilClipped) {
    Picture ramp(100, 1), halves(1, 10, Red);
    // Alpha climbs from 0 to 1 across the ramp, so a glyph stretched over 100 pixels has a field
    // value of about x / 100 at pixel x.
    for (int x = 0; x < ramp.width; ++x)
        ramp.at(x, 0) = Color32::From({1, 1, 1, static_cast<float>(x) / 99});
    // The first five texels are clear, and they are the lower half: over 20 pixels, row 5 shows
    // the background and row 15 shows red.
    std::fill_n(halves.pixels.begin(), 5, Color32{255, 255, 255, 0});
    const auto field = std::make_shared<Texture>(ramp, Texture::Kind::Field);
    overlay.Add(Quad::Upright({0, 0, 20, 20}, {0, 0, 1, 1}, White), std::make_shared<Texture>(halves));
    // The outline lies where the field reaches 0.5 less the thickness. That is 0.2 here, between
    // pixels 17 and 23, and 0.4 for the white glyph drawn over it, between 37 and 43.
    overlay.AddGlyph(Quad::Upright({0, 30, 100, 10}, {0, 0, 1, 1}, Green), field, {.thickness = 0.3f});
    overlay.AddGlyph(Quad::Upright({0, 30, 100, 10}, {0, 0, 1, 1}, White), field, {.thickness = 0.1f});
    overlay.Add(Quad::Upright({0, 50, 20, 10}, {}, {255, 0, 0, 128}));
    // The clip holds for the quad added after it and starts a second batch. It keeps rows 70 to 79
    // and columns from 50, hence the pixels tested on either side of its edges.
    overlay.Clip(Rect{50, 70, 10, 10});
    overlay.Add(Quad::Upright({0, 0, 100, 100}, {}, Red));

    const Picture picture = Draw();
    EXPECT_EQ(overlay.batches().size(), 2);
    // On the CPU, the batch of sprites and glyphs is drawn as a run of each.
    EXPECT_EQ(Graphics::statistics().overlayDrawCalls, DrawsOnTheCpu() ? 3 : 2);
    const std::pair<Vector2Int, Color32> expected[] = {
        {{5, 15}, Red},    {{5, 5}, Blue},           {{17, 35}, Blue}, {{23, 35}, Green}, {{37, 35}, Green},
        {{43, 35}, White}, {{5, 55}, {128, 0, 127}}, {{50, 79}, Red},  {{49, 79}, Blue},  {{50, 80}, Blue}};
    for (const auto& [at, color] : expected)
        EXPECT_THAT(picture.at(at.x, at.y), LooksLike(color)) << at.x << ", " << at.y;
}

TEST_F(DrawingTest, SpritesAndGlyphsOfABatchBlendAsIfEachWereDrawnInTurn) {
    struct Piece {
        Rect place;
        QuadList::Paint paint;
        Color32 color;
    };
    const auto sprite = std::make_shared<Texture>(Picture(1, 1, White));
    const auto field = std::make_shared<Texture>(Picture(1, 1, White), Texture::Kind::Field);
    // See-through, so that the order of any two that meet shows; each its own batch when `apart`.
    const auto add = [&](QuadList& quads, std::span<const Piece> pieces, bool apart) {
        for (const Piece& piece : pieces) {
            const Quad quad = Quad::Upright(piece.place, {0, 0, 1, 1}, piece.color);
            if (piece.paint == QuadList::Paint::Glyph)
                quads.AddGlyph(quad, field);
            else
                quads.Add(quad, piece.paint == QuadList::Paint::Sprite ? sprite : nullptr);
            // Ending the batch after each piece rules out any regrouping, which makes that picture
            // the reference for the mixed one.
            if (apart)
                quads.EndBatch();
        }
    };
    using enum QuadList::Paint;
    // A sheet on the ground that runs from behind the eye far ahead, a label on it near the eye and one aside.
    struct Sheet : QuadRenderer {
        std::function<void(QuadList&)> fill;
        void Fill(QuadList& quads) override { fill(quads); }
    };
    const Piece sheetPieces[] = {{{4, -1, 2, 2}, Glyph, {0, 255, 0, 128}},
                                 {{-1, -30, 2, 60}, Sprite, {255, 0, 0, 128}},
                                 {{-0.5f, -4, 1, 8}, Glyph, {255, 255, 255, 128}}};
    // Beside a sprite, pieces that meet it and each other at an edge, then a sprite apart that moves ahead of them.
    const Piece overlayPieces[] = {
        {{10, 60, 20, 20}, Sprite, {255, 0, 0, 128}},    {{20, 65, 20, 10}, Glyph, {0, 255, 0, 128}},
        {{40, 65, 10, 10}, Sprite, {0, 0, 255, 128}},    {{50, 65, 10, 10}, Glyph, {255, 255, 0, 128}},
        {{50, 75, 10, 10}, Plain, {255, 255, 255, 128}}, {{70, 10, 10, 10}, Sprite, {0, 255, 255, 128}}};
    // In perspective, part of the sheet lies behind the eye: it runs from z -30 to 30 and the
    // camera stands at -10. Corners back there have no proper place on the screen, so whether two
    // pieces overlap cannot be told from projected corners alone.
    camera.orthographic(false);
    camera.fieldOfView(60);
    auto& sheet = SceneObject::Create("Sheet").Add<Sheet>();
    sheet.transform().localPosition({0, -3, 0});
    sheet.transform().localRotation(Euler(90, 0, 0));

    const auto drawWith = [&](bool apart) {
        // `apart` is copied because the function stays in the sheet after this call has returned,
        // when a reference to the parameter would dangle.
        sheet.fill = [&, apart](QuadList& quads) { add(quads, sheetPieces, apart); };
        overlay.Clear();
        add(overlay, overlayPieces, apart);
        return Draw();
    };
    // The mixed drawing comes second so that the overlay still holds it when its batches are
    // counted below.
    const Picture inTurn = drawWith(true), mixed = drawWith(false);
    EXPECT_EQ(overlay.batches().size(), 1);
    // Guards the comparison that follows, which would also hold if the sheet did not show at all.
    EXPECT_NE(mixed.at(50, 20), mixed.at(50, 99)) << "the sheet shows beneath the sky";
    for (int y = 0; y < mixed.height; ++y)
        for (int x = 0; x < mixed.width; ++x)
            ASSERT_EQ(mixed.at(x, y), inTurn.at(x, y)) << x << ", " << y;
}

TEST_F(DrawingTest, AWideQuadOfOneColourBlendsInItsPlaceAmongSpritesAndGlyphs) {
    // Large enough that a dimmer over it all is drawn with no texture on the CPU.
    Screen::Instance() = {400, 400};
    const auto sprite = std::make_shared<Texture>(Picture(1, 1, White));
    const auto field = std::make_shared<Texture>(Picture(1, 1, White), Texture::Kind::Field);
    // With glyphs the CPU draws sprite, glyph, dimmer, sprite and glyph, 5 runs. Without them each
    // pair of sprites is one run, which gives 3. Clipped to 100 by 100, the dimmer is not worth a
    // run of its own and everything goes in 1.
    struct Case {
        const char* name;
        bool glyphs;
        std::optional<Rect> clip;
        /// Which program draws a run does not show in its pixels, only in its cost: the draws show whether the dimmer
        /// went apart.
        int cpuDraws;
    };
    const Case cases[] = {
        {"between runs of the sprites and labels beneath and above it", true, {}, 5},
        {"between the sprites beneath and above it", false, {}, 3},
        {"not where the batch's clip leaves it few pixels", false, Rect{0, 0, 100, 100}, 1},
    };
    for (const auto& [name, glyphs, clip, cpuDraws] : cases) {
        SCOPED_TRACE(name);
        // See-through and overlapping, so that the order of each pair shows; each its own batch when `apart`.
        const auto drawWith = [&](bool apart) {
            overlay.Clear();
            if (clip)
                overlay.Clip(*clip);
            const auto add = [&](const Quad& quad, const std::shared_ptr<Texture>& texture, bool glyph) {
                if (glyph)
                    overlay.AddGlyph(quad, field);
                else
                    overlay.Add(quad, texture);
                if (apart)
                    overlay.EndBatch();
            };
            add(Quad::Upright({10, 10, 100, 100}, {0, 0, 1, 1}, {255, 0, 0, 128}), sprite, false);
            add(Quad::Upright({50, 50, 100, 20}, {0, 0, 1, 1}, {0, 255, 0, 128}), sprite, glyphs);
            // The dimmer lies over the first pair and under the second, so drawing it out of turn
            // would darken the wrong quads.
            add(Quad::Upright({0, 0, 400, 400}, {}, {0, 0, 0, 100}), nullptr, false);
            add(Quad::Upright({80, 80, 100, 100}, {0, 0, 1, 1}, {0, 0, 255, 128}), sprite, false);
            add(Quad::Upright({90, 90, 100, 20}, {0, 0, 1, 1}, {255, 255, 0, 128}), sprite, glyphs);
            return Draw();
        };
        // The mixed picture is drawn last, so the batches and draw calls checked below are its
        // own.
        const Picture inTurn = drawWith(true), mixed = drawWith(false);
        EXPECT_EQ(overlay.batches().size(), 1);
        EXPECT_EQ(Graphics::statistics().overlayDrawCalls, DrawsOnTheCpu() ? cpuDraws : 1);
        for (int y = 0; y < mixed.height; ++y)
            for (int x = 0; x < mixed.width; ++x)
                ASSERT_EQ(mixed.at(x, y), inTurn.at(x, y)) << x << ", " << y;
    }
}

TEST_F(DrawingTest, APictureTooLargeForTheDeviceIsStillShown) {
    constexpr int BeyondAnyDevice = 100'001;
    Picture strip(BeyondAnyDevice, 1, Red);
    // The first 50,000 texels are green. Squeezed into 100 pixels the colours meet at 50, so 45
    // and 55 stay clear of any blending at the seam.
    std::fill_n(strip.pixels.begin(), strip.width / 2, Green);
    overlay.Add(Quad::Upright({0, 0, 100, 100}, {0, 0, 1, 1}, White), std::make_shared<Texture>(strip));

    const Picture picture = Draw();
    EXPECT_THAT(picture.at(45, 50), LooksLike(Green));
    EXPECT_THAT(picture.at(55, 50), LooksLike(Red));
}

TEST_F(DrawingTest, APictureReadFromAFileIsLetGoOfOnceUploadedAndReadAgainAheadOfANewContext) {
    Picture halves(2, 1, Red);
    halves.at(0, 0) = Green;
    const std::filesystem::path file = folder() / "Halves.png";
    halves.WritePng(file);
    const auto texture = std::make_shared<Texture>(file, Texture::Kind::Clamped);
    // The size is known from the file alone, before anything has been drawn.
    EXPECT_EQ(Vector2Int(texture->width(), texture->height()), Vector2Int(2, 1));
    overlay.Add(Quad::Upright({0, 0, 100, 100}, {0, 0, 1, 1}, White), texture);

    // Held weakly, so that the test itself does not keep the picture alive.
    const std::weak_ptr<const Picture> read = texture->picture();
    EXPECT_THAT(Draw().at(20, 50), LooksLike(Green));
    EXPECT_TRUE(read.expired()) << "the context holds the only copy";

    // Releasing the context loses the uploaded copy, and the picture in memory is already gone, so
    // the texture has to go back to its file.
    Graphics::Release();
    texture->ReadAhead();
    const Picture again = Draw();
    EXPECT_THAT(again.at(20, 50), LooksLike(Green));
    EXPECT_THAT(again.at(80, 50), LooksLike(Red));
    EXPECT_ANY_THROW(Texture(folder() / "Missing.png", Texture::Kind::Clamped));
}

TEST_F(DrawingTest, APictureReadAheadIsPremultipliedOnceAndStillReadsStraight) {
    const Color32 halfRed{255, 0, 0, 128};
    Picture faint(1, 1, halfRed);
    const auto readAhead = ReadAheadFrom(faint, folder() / "Faint.png");
    overlay.Add(Quad::Upright({0, 0, 30, 100}, {0, 0, 1, 1}, White), readAhead);
    overlay.Add(Quad::Upright({30, 0, 30, 100}, {0, 0, 1, 1}, White), std::make_shared<Texture>(faint));

    // Beside the same picture uploaded straight, and plainly over the background.
    const Picture picture = Draw();
    // Premultiplying twice would darken the left quad: red 255 at alpha 128 becomes 128 once and
    // 64 the second time.
    EXPECT_EQ(picture.at(15, 50), picture.at(45, 50));
    EXPECT_THAT(picture.at(15, 50), testing::Not(LooksLike(picture.at(80, 50))));
    // The caller still gets red 255, not 128, although the pixels were prepared for upload
    // premultiplied.
    EXPECT_EQ(readAhead->picture()->at(0, 0), halfRed);
}

TEST_F(DrawingTest, APictureDrawnSmallShowsItsSmallerLevelsPremultipliedAlikeWhetherReadAheadOrNot) {
    // Opaque red beside clear white: straight colours averaged unpremultiplied would turn pink.
    Picture checks(4, 4, Red);
    for (int y = 0; y < checks.height; ++y)
        for (int x = (y + 1) % 2; x < checks.width; x += 2)
            checks.at(x, y) = {255, 255, 255, 0};
    const auto readAhead = ReadAheadFrom(checks, folder() / "Checks.png");
    // Each quad is one pixel for 4 by 4 texels, so what shows is their average. Half opaque red
    // and half clear gives red 128 at alpha 128, and over the blue background (128, 0, 127).
    overlay.Add(Quad::Upright({10, 10, 1, 1}, {0, 0, 1, 1}, White), readAhead);
    overlay.Add(Quad::Upright({20, 10, 1, 1}, {0, 0, 1, 1}, White), std::make_shared<Texture>(checks));
    overlay.Add(Quad::Upright({30, 10, 1, 1}, {0, 0, 1, 1}, White),
                std::make_shared<Texture>(checks, Texture::Kind::Tiled));

    const Picture picture = Draw();
    for (const int x : {10, 20, 30})
        EXPECT_THAT(picture.at(x, 10), LooksLike(Color32{128, 0, 127, 255})) << x;
}

// Sizes halve rounding down but never below 1, so 5 by 3 gives 2 by 1 and then 1 by 1. Tiled
// textures go on to a single texel, clamped ones stop after two levels, and fields have none. The
// full size is not in the list.
TEST_F(DrawingTest, SmallerLevelsHalveDownToTheKindsLast) {
    const struct {
        Texture::Kind kind;
        Vector2Int size;
        std::vector<Vector2Int> levels;
    } cases[] = {{Texture::Kind::Tiled, {5, 3}, {{2, 1}, {1, 1}}},
                 {Texture::Kind::Tiled, {1, 1}, {}},
                 {Texture::Kind::Clamped, {64, 16}, {{32, 8}, {16, 4}}},
                 {Texture::Kind::Field, {64, 64}, {}}};
    for (const auto& [kind, size, expected] : cases) {
        std::vector<Vector2Int> levels;
        for (const Picture& level : Texture::SmallerLevels(kind, Picture(size.x, size.y), Picture::Alpha::Straight))
            levels.emplace_back(level.width, level.height);
        EXPECT_EQ(levels, expected) << size.x << " by " << size.y;
    }
}

TEST_F(DrawingTest, ATextureLoadedByNameIsReadOnlyForSomethingThatShowsItAndOnlyOnce) {
    std::filesystem::create_directories(folder() / "textures");
    Picture(2, 2, Red).WritePng(folder() / "textures" / "Swatch.png");
    // Two materials name the same texture, which lets the end of the test show that the second
    // shares it with the first.
    for (const char* material : {"materials/Swatch.json", "materials/SwatchAgain.json"})
        WriteFile(material, R"({"shading": "Unlit", "texture": "Textures/Swatch"})");
    Resources::AddFolder(folder());
    const Resource<Texture> loaded = Texture::Load("Textures/Swatch");
    const Resource<Material> material = Resources::Load<Material>("Materials/Swatch");
    EXPECT_FALSE(loaded->pixels().premultiplied) << "a texture only loaded is read when it is drawn";
    EXPECT_TRUE(material->texture->pixels().premultiplied) << "one that a material shows is read ahead";

    AddTile({}, *material);
    // This draw uploads the texture. Without it, the last check could not tell a copy held by the
    // context from one not yet read.
    EXPECT_THAT(Draw().at(50, 50), LooksLike(Red));
    const Resource<Material> again = Resources::Load<Material>("Materials/SwatchAgain");
    EXPECT_EQ(again->texture, material->texture);
    EXPECT_FALSE(again->texture->pixels().premultiplied) << "the context holds its copy, and nothing reads it again";
}

TEST_F(DrawingTest, EveryShippedMaterialLoadsAndABrokenOneNamesItsLine) {
    // Listed before the test's own folder is added, so the broken material below is not among
    // these names.
    const std::vector<std::string> names = Resources::List("materials", ".json");
    EXPECT_FALSE(names.empty());
    for (const std::string& name : names)
        EXPECT_TRUE(Resources::Load<Material>("Materials/" + name)) << name;

    // The unknown shading stands on the second line of the file, and the message must name both
    // the file and that line.
    WriteFile("materials/Broken.json", "{\n\"shading\": \"Velvet\"\n}");
    Resources::AddFolder(folder());
    EXPECT_THAT([] { Resources::Load<Material>("Materials/Broken"); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr("Broken.json:2")));
}
