/*
 * Writes small recipes into the test's folder, bakes them and checks the meshes, pictures or
 * errors that come out. Bake() gives the whole batch and Build() the mesh of the one model. The
 * recipes go to the same file by default, so a bake replaces the text of the one before, and
 * expected names and messages speak of "Thing".
 */
#include "models/Baker.h"
#include "platform/core/Error.h"
#include "platform/math/Scalar.h"
#include "support/ProcessTest.h"

namespace {

class RecipeTest : public ProcessTest {
protected:
    models::Batch Bake(std::string_view text, const char* file = "models/Thing.model") {
        return models::Batch::Bake(folder(), WriteFile(file, text));
    }

    // The mesh is stored under the recipe's path with its ending changed; at() throws if the bake
    // made none.
    Mesh Build(std::string_view text) { return Bake(text).meshes.at("models/Thing.mesh"); }
};

TEST_F(RecipeTest, SolidsAreClosedFaceOutwardsAndHaveTheirVolume) {
    // The volumes are worked out by hand. The box of size 3 with rounding 1 has a core of 1, six
    // slabs of 1, twelve quarter cylinders that make 3 Pi, and eight corners that make a ball of 4
    // Pi / 3. The bevelled extrusion is a middle of 4 between two frustums, 0.5 high, whose faces
    // shrink from 4 to 1.
    const std::pair<const char*, float> cases[] = {
        {"box size=1,2,3", 6},
        {"box size=3 round=1 smooth=12", 1 + 6 + 3 * Pi + 4 * Pi / 3},
        {"sphere size=2 sides=64", 4 * Pi / 3},
        {"cylinder size=2,3,2 sides=64 round=0.01", 3 * Pi},
        {"cylinder size=2,3,2 top=0 sides=64", Pi},
        {"lathe points=1,1;1,0 sides=64", Pi},
        {"torus size=5 thickness=1 sides=64 smooth=64", Pi * Pi},
        {"tube points=0,0,0;1,2,2 width=2 sides=64", 3 * Pi + 4 * Pi / 3},
        {"extrude depth=2 grid=0.5\n  rect size=4\n  hole\n    rect size=1 at=1,0", 30},
        {"extrude depth=2 bevel=0.5 smooth=1\n  rect size=2", 4 + 2 * 0.5f * (4 + 2 + 1) / 3},
        {"mirror x\n  box at=2,0,0 turn=10,20,30", 2},
        {"box size=2\ncut at=0,0.5,0\nrefine 0.3\nflat", 2},
        {"box size=2\n  refine 0.2\n  wave by=0,0.1,0\n  bend by=0,0,0.2", 8},
    };
    for (const auto& [text, volume] : cases) {
        SCOPED_TRACE(text);
        const Mesh mesh = Build(text);
        EXPECT_TRUE(mesh.IsClosed());
        // Round solids are made of flat faces and fall a little short: 64 sides cover about 0.16%
        // less than the circle.
        EXPECT_NEAR(mesh.Volume(), volume, volume * 0.01f);
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            const auto corner = [&](size_t k) { return mesh.vertices[mesh.indices[i + k]]; };
            const Vector3 face =
                glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
            // A negative product means that the triangle's winding faces against its stored
            // normal. Zero passes, so a triangle without area does not fail.
            ASSERT_GE(glm::dot(face, corner(0).normal), 0);
        }
    }
}

TEST_F(RecipeTest, UsesTakeParametersAndVariantsAreBakedBesideTheModel) {
    // The defaults, height 1 and white, would show in the bounds and the colour below if the
    // arguments of `use` were lost.
    WriteFile("models/Parts/Post.model", "param height=1 paint=#FFF\nicon\nbox size=1,$height,1 color=$paint");
    const models::Batch batch = Bake("param posts=1\nvariant Long posts=3\nrepeat $posts step=2,0,0\n"
                                     "  if $i<2\n    use Parts/Post height=(1+$i)*2 paint=#F00 at=0,0,-5");
    const Mesh& fence = batch.meshes.at("models/ThingLong.mesh");
    // Of the three turns, $i<2 lets 0 and 1 through, giving posts of height 2 and 4 at x = 0 and
    // 2. They span x from -0.5 to 2.5 and y from -2 to 2, and z lies half a unit either side of
    // -5.
    EXPECT_EQ(fence.bounds, (Bounds{{-0.5f, -2, -5.5f}, {2.5f, 2, -4.5f}}));
    EXPECT_EQ(fence.vertices.back().color, Color32::From(Color::Red));
    // The model itself keeps posts=1, so it is one post of height 2.
    EXPECT_FLOAT_EQ(batch.meshes.at("models/Thing.mesh").Volume(), 2);
    // The `icon` line of a recipe that is merely used makes no picture.
    EXPECT_TRUE(batch.pictures.empty());
    EXPECT_EQ(batch.sources.size(), 2u);
}

TEST_F(RecipeTest, PaintWrapsRoundAndStaysInsideItsShape) {
    const Picture picture = Bake("pixels 16\nfill color=#000\nrect size=0.5 at=0.5,0.25 color=#FFF\n"
                                 "  rect size=2 at=1,0 color=#F00",
                                 "textures/Tile.texture")
                                .pictures.at("textures/Tile.png");
    // Zero is the middle, so x = 0.5 is the right edge: the white square covers columns 12 to 15
    // and goes on in 0 to 3, in rows 8 to 15.
    EXPECT_EQ(picture.at(14, 12), Color32::From(Color::White));
    EXPECT_EQ(picture.at(1, 12), Color32::From(Color::Red));
    EXPECT_EQ(picture.at(1, 3), Color32::From(Color::Black));
    // The red square would reach column 7, but its parent ends at column 3 and cuts it off.
    EXPECT_EQ(picture.at(7, 12), Color32::From(Color::Black));
}

TEST_F(RecipeTest, ABrokenRecipeNamesItsFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"box\nball", "is no solid"},
        {"box\nbox sise=2", "has no use for \"sise\""},
        {"box\nbox size=1+", "needs numbers"},
        {"box\nbox size=1/0", "needs numbers"},
        {"box\nbox color=red", "needs a colour"},
        {"box\nbox size=$side", "knows no $side"},
        {"box\n   box", "indent"},
        {"box\nsphere sides=2", "needs 3 to"},
        {"box\nuse Missing", "finds no recipe"},
        {"box\nuse Thing", "goes round in a circle"},
        {"box\nvariant Big width=2", "has no use for \"width\""},
        {"box\nscatter 50 gap=0.9", "has room for only"},
        {"// nothing yet\nflat", "before there is anything"},
    };
    for (const auto& [text, message] : cases) {
        const char* recipe = text;
        // Both the place and the reason must be in the message, so an error raised for another
        // cause does not pass.
        EXPECT_THAT([&] { Bake(recipe); }, testing::ThrowsMessage<Error>(testing::AllOf(
                                               testing::HasSubstr("Thing.model:2: "), testing::HasSubstr(message))));
    }
}

} // namespace
