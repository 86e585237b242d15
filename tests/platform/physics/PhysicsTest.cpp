/*
 * Checks colliders, trigger events and rigid bodies by building small scenes, stepping time by
 * hand and comparing the outcome with numbers that can be worked out on paper. Place makes the
 * objects, and Run advances the clock and then the physics once a frame. Collider queries are made
 * straight after a move, with no Run between, while trigger events and falling bodies are looked
 * at after one. Tests that repeat a scene call RestartProcess before building it again.
 */
#include "platform/physics/Physics.h"

#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshFilter.h"
#include "support/ProcessTest.h"

using testing::ElementsAre;

class PhysicsTest : public ProcessTest {
protected:
    struct TouchLog final : Script, ITriggerHandler {
        void OnTriggerEnter(Handle<Collider> other) override { events.push_back("+" + other->gameObject().name()); }
        void OnTriggerExit(Handle<Collider> other) override { events.push_back("-" + other->gameObject().name()); }

        std::vector<std::string> events;
    };

    static SceneObject& Place(Vector3 position, Vector3 scale = Vector3(1), std::string name = "Solid") {
        SceneObject& object = SceneObject::Create(std::move(name));
        object.transform().position(position);
        object.transform().localScale(scale);
        return object;
    }

    /// The corner of a unit cube, standing well off its object's origin.
    static Resource<Mesh> Wedge() {
        Mesh mesh{.vertices = {{{2, 1, 0}}, {{3, 1, 0}}, {{2, 2, 0}}, {{2, 1, 1}}},
                  .indices = {0, 2, 1, 0, 1, 3, 0, 3, 2, 1, 2, 3}};
        mesh.Finish();
        return std::make_shared<const Mesh>(std::move(mesh));
    }

    // The frame count is rounded because the product may land a hair above a whole number: a
    // sixtieth of a second at 60 frames must be one frame, not two.
    static void Run(float seconds, int framesPerSecond = 60) {
        for (int frame = 0; frame < std::lround(seconds * framesPerSecond); ++frame) {
            Time::Instance().BeginFrame(1.0f / framesPerSecond);
            Physics::Update();
        }
    }
};

TEST_F(PhysicsTest, BoundsAndRaysFollowTheTransformAtOnce) {
    SceneObject& object = Place({0, 0, 10}, {2, 4, 6});
    const Collider& box = object.Add<BoxCollider>();
    object.transform().rotation(Euler(90, 0, 0));
    // A quarter turn about x swaps height and depth, so the box spans 8 to 12 in z and a ray from
    // z 0 meets it at 8. Its half width of 1 lets x 0.9 hit and 1.1 miss.
    EXPECT_LT(glm::distance(box.bounds().size(), Vector3(2, 6, 4)), 1e-4f);
    EXPECT_NEAR(box.Raycast({{0.9f, 2.9f, 0}, Axis::Forward}).value(), 8, 1e-4f);
    EXPECT_FALSE(box.Raycast({{1.1f, 0, 0}, Axis::Forward}));
    EXPECT_FALSE(box.Raycast({{0, 0, 0}, Axis::Back}));
    object.transform().localScale({});
    EXPECT_FALSE(box.Raycast({}));

    const Collider& ball = Place({0, 0, 10}, Vector3(10)).Add<SphereCollider>();
    // The radius is half the scale, 5. At x 3 the ray enters 4 before the centre, so at 10 - 4 =
    // 6; at (4, 4) it passes 5.66 from the centre and misses.
    EXPECT_NEAR(ball.Raycast({{3, 0, 0}, Axis::Forward}).value(), 6, 1e-4f);
    EXPECT_FALSE(ball.Raycast({{4, 4, 0}, Axis::Forward}));

    SceneObject& piece = Place({});
    piece.Add<MeshFilter>().mesh(Wedge());
    EXPECT_EQ(piece.Add<BoxCollider>().bounds(), Wedge()->bounds);
    // At x 2.25 and z 0.25 the slanted face is at y 1.5, which is 3.5 below the start. The box
    // around the mesh would be met sooner, at 3.
    EXPECT_NEAR(piece.Add<MeshCollider>().Raycast({{2.25f, 5, 0.25f}, Axis::Down}).value(), 3.5f, 1e-4f);
}

TEST_F(PhysicsTest, ATriggerHearsEachEntryAndExitOnce) {
    Place({0, 0, 0}, {2, 1, 2}, "Base").Add<BoxCollider>();
    Collider& other = Place({5, 1, 0}, Vector3(1), "Other").Add<BoxCollider>();
    other.isTrigger(true);
    SceneObject& slider = Place({-3, 1, 0});
    slider.Add<BoxCollider>().isTrigger(true);
    const TouchLog& log = slider.Add<TouchLog>();
    for (float x = -3; x < 5; x += 0.05f) {
        slider.transform().position({x, 1, 0});
        Run(1.0f / 60);
    }
    // The slider stopped just short of x 5, still inside Other, so switching that collider off has
    // to bring the exit.
    other.enabled(false);
    Run(0.1f);
    // Their boxes in the world overlap here, but they do not.
    slider.transform().position({1.6f, 0, 1.6f});
    // Turned by 45 degrees, the slider's bounds reach in to 1.6 - 0.71 = 0.89, past Base's edge at
    // 1. Along the diagonal its face stays 1.76 from the centre, while Base's corner is at 1.41.
    slider.transform().rotation(Euler(0, 45, 0));
    Run(0.1f);
    EXPECT_THAT(log.events, ElementsAre("+Base", "-Base", "+Other", "-Other"));
}

TEST_F(PhysicsTest, ABodyFallsOnceItIsDynamicAndRestsOnWhatItsLayerMeets) {
    Physics::gravity({0, -20, 0});
    Place({0, -0.5f, 0}, {20, 1, 20}).Add<BoxCollider>();
    SceneObject& piece = Place({0, 11, 0});
    BoxCollider& box = piece.Add<BoxCollider>();
    box.localBounds({{2, 1, 0}, {3, 2, 1}});
    RigidBody& body = piece.Add<RigidBody>();
    body.isKinematic(true);
    Run(1);
    EXPECT_EQ(box.bounds().min.y, 12);
    body.isKinematic(false);
    Run(0.5f);
    body.mass(10);
    Run(0.5f);
    // A fall of 20 / 2 * 1 * 1 = 10 takes the underside from 12 to 2. The mass set halfway must
    // not disturb it.
    EXPECT_NEAR(box.bounds().min.y, 2, 0.3f);

    piece.transform().position({0, -0.9f, 0});
    body.isKinematic(true);
    body.isKinematic(false);
    Run(2);
    // The box begins 1 above the object's origin, so at rest on the floor's top at 0 the origin is
    // at -1.
    EXPECT_NEAR(piece.transform().position().y, -1, 0.1f);
    piece.layer(8);
    Physics::LayersMeet(0, 8, false);
    Run(2);
    EXPECT_LT(piece.transform().position().y, -10);
}

TEST_F(PhysicsTest, ImpulsesPushAndTwistByMassAlikeAtAnyFrameRate) {
    for (const int framesPerSecond : {30, 60, 144}) {
        RestartProcess();
        Physics::gravity({});
        SceneObject& piece = Place({3, 0, 0});
        piece.Add<BoxCollider>();
        RigidBody& body = piece.Add<RigidBody>();
        body.mass(2);
        body.AddExplosionImpulse(20, {}, 6, 4);
        body.AddTorqueImpulse(Axis::Up * 0.5f);
        Run(1, framesPerSecond);
        // At distance 3 of 6 half the impulse is left, 10, which gives mass 2 a speed of 5. The
        // push comes from 4 below the centre, along (3, 4, 0) / 5, so one second moves the body by
        // (3, 4, 0).
        EXPECT_LT(glm::distance(piece.transform().position(), Vector3(6, 4, 0)), 0.05f) << framesPerSecond;
        // A unit cube of mass 2 has an inertia of 2 / 6, so a twist of 0.5 turns it at 1.5 radians
        // a second.
        EXPECT_NEAR(glm::radians(EulerAngles(piece.transform().rotation()).y), 1.5f, 0.02f);
    }
}

TEST_F(PhysicsTest, APileTumblesTheSameWayEveryTime) {
    const auto tumble = [this] {
        RestartProcess();
        Place({0, -0.5f, 0}, {20, 1, 20}).Add<BoxCollider>();
        std::vector<const Collider*> pile;
        for (int i = 1; i <= 5; ++i) {
            SceneObject& piece = Place({0.3f * i, 1.2f * i, 0});
            pile.push_back(&piece.Add<MeshCollider>(Wedge()));
            piece.Add<RigidBody>().AddTorqueImpulse({1, 2, 3});
        }
        Run(2);
        std::vector<Bounds> places;
        for (const Collider* piece : pile) {
            EXPECT_GT(piece->bounds().max.y, 0);
            places.push_back(piece->bounds());
        }
        return places;
    };
    // Compared exactly, with no tolerance: anything left over from the first run would show in the
    // second.
    EXPECT_EQ(tumble(), tumble());
}
