/*
 * Loads the baked ingredient models and checks their shape: size, triangle count, two successive
 * bites and cuts by planes. The models come from a listing of the resources, so a new ingredient
 * is covered without a change here.
 */
#include "models/MeshEdits.h"
#include "platform/mesh/Picture.h"
#include "platform/mesh/Slicer.h"
#include "platform/resources/Resources.h"
#include "support/ProcessTest.h"

namespace {

using IngredientModelsTest = ProcessTest;

void ExpectSlicesCleanly(const Mesh& mesh, const Plane& plane) {
    // value() throws when the plane yields no halves, so the planes have to pass through the mesh.
    const SlicedHulls hulls = Slice(mesh, plane).value();
    EXPECT_TRUE(hulls.upper.IsClosed() && hulls.lower.IsClosed());
    // The halves together must neither lose nor gain volume.
    EXPECT_NEAR(hulls.upper.Volume() + hulls.lower.Volume(), mesh.Volume(), 1e-4f);
}

/// A bite may leave small pieces that it has not touched, such as seeds, but it cuts off no crumb of its own.
void ExpectNoCrumbs(const Mesh& before, const Mesh& bitten) {
    constexpr float SmallestBittenPiece = 0.008f;
    std::vector<float> untouched;
    for (const Mesh& piece : models::Pieces(before))
        untouched.push_back(piece.Volume());
    for (const Mesh& piece : models::Pieces(bitten)) {
        const float volume = piece.Volume();
        // Pieces are recognised by volume alone. One of 0.003 passes if the mesh had a piece of
        // that volume before the bite, and is a crumb otherwise.
        const bool isUntouched =
            std::ranges::any_of(untouched, [&](float other) { return std::abs(other - volume) < 1e-7f; });
        EXPECT_TRUE(volume >= SmallestBittenPiece || isUntouched) << "a crumb of " << volume;
    }
}

TEST_F(IngredientModelsTest, EachFillsTheUnitCubeShrinksWithEveryBiteAndCanBeSliced) {
    constexpr size_t MostTriangles = 1600;
    int count = 0;
    for (const std::string& name : Resources::List("models", ".model")) {
        if (!name.starts_with("Ingredients/"))
            continue;
        SCOPED_TRACE(name);
        ++count;
        ASSERT_TRUE(Resources::Load<Picture>("Textures/" + name) && Resources::Load<Picture>("Icons/" + name));
        const Resource<Mesh> whole = Resources::Load<Mesh>("Models/" + name);
        // The bounds must run from -0.5 to 0.5 on each axis; the sum of both corners' distances
        // from there is close to zero.
        EXPECT_LT(glm::length(whole->bounds.min + 0.5f) + glm::length(whole->bounds.max - 0.5f), 1e-4f);
        EXPECT_LE(whole->triangleCount(), MostTriangles);

        Resource<Mesh> before = whole;
        for (const char* bite : {"Bite1", "Bite2"}) {
            SCOPED_TRACE(bite);
            const Resource<Mesh> bitten = Resources::Load<Mesh>("Models/" + name + bite);
            EXPECT_TRUE(bitten->IsClosed());
            // A bite takes more than 3% and less than 60% of what was there.
            EXPECT_THAT(bitten->Volume() / before->Volume(), testing::AllOf(testing::Gt(0.4f), testing::Lt(0.97f)));
            ExpectNoCrumbs(*before, *bitten);
            // The second bite is measured against the first, not against the whole.
            before = bitten;
        }
        // Three offsets along two axes give six cuts, all inside the half unit that the model
        // reaches from its middle.
        for (const float offset : {-0.31f, 0.0f, 0.2f})
            for (const Vector3 normal : {Axis::Left, Axis::Up})
                ExpectSlicesCleanly(*whole, {normal * offset, normal});
    }
    // Without a single ingredient the loop would check nothing and pass.
    EXPECT_GT(count, 0);
}

} // namespace
