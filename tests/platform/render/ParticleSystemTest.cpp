/*
 * Drives one particle system through simulated frames and checks particle counts, pixels and ages.
 * Tests set the style, play or emit, then run frames, which alone move time on. Lifetimes of 100
 * seconds keep particles from dying where a test counts them or follows their age.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/render/RenderTest.h"

namespace {
struct ParticleSystemTest : RenderTest {
    ParticleSystem& system = SceneObject::Create("Particles").Add<ParticleSystem>();
};
} // namespace

TEST_F(ParticleSystemTest, PlaysItsBurstAndStreamOnceOrForever) {
    system.style = {.lifetime = Vector2(100), .delay = 0.5f, .burst = 10, .rate = 4, .duration = 1};
    system.Play();
    RunFrames(1, 0.25f);
    EXPECT_EQ(system.particles().size(), 0u);
    RunFrames(11, 0.25f);
    // Twelve frames of 0.25 make 3 seconds, enough for the delay of 0.5, the burst of 10 and one
    // second of streaming at rate 4: 10 + 4 = 14.
    EXPECT_EQ(system.particles().size(), 14u);
    EXPECT_FALSE(system.isPlaying());

    system.style.looping = true;
    system.gameObject().SetActive(false);
    system.gameObject().SetActive(true);
    RunFrames(10, 0.25f);
    system.Stop();
    RunFrames(10, 0.25f);
    EXPECT_EQ(system.particles().size(), 28u);

    system.Emit(100'000);
    EXPECT_EQ(std::ssize(system.particles()), system.style.maxParticles);
}

TEST_F(ParticleSystemTest, ParticlesFlyAlongTheObjectAtItsScaleStayBehindAndDie) {
    system.style = {
        .colors = {Color::Red}, .lifetime = Vector2(2), .size = Vector2(0.5f), .speed = Vector2(1.5f), .spread = {}};
    system.transform().rotation(Euler(-90, 0, 0));
    system.transform().localScale(Vector3(2));
    system.Emit(20);
    system.transform().position({4, 0, 0});
    RunFrames(10);
    for (const ParticleShape shape : {ParticleShape::Dot, ParticleShape::Puff, ParticleShape::Sparkle}) {
        system.style.shape = shape;
        // Speed 1.5 at scale 2 for one second is 3 units up, so y is 50 + 3 * 10 = 80. Particles
        // that followed the object to x = 4 would be at pixel 90 instead of 50.
        EXPECT_THAT(Draw().at(50, 80), LooksLike(Red));
        EXPECT_EQ(Graphics::statistics().drawCalls, 1);
    }
    RunFrames(11);
    EXPECT_TRUE(system.particles().empty());
}

TEST_F(ParticleSystemTest, AStreamWithoutEndStepsOnTheAmbientClockAndABurstWithEveryFrame) {
    Time::Instance().ambientRate = 20;
    // The first two frames of the clock make no step.
    for (const bool looping : {true, false}) {
        system.style = {.lifetime = Vector2(100), .looping = looping};
        system.Emit(1);
        const float age = system.particles().back().age;
        // Two frames last 1/30 of a second, less than the 1/20 that one ambient step spans.
        RunFrames(2, 1 / 60.0f);
        EXPECT_FLOAT_EQ(system.particles().back().age - age, looping ? 0 : 2 / 60.0f) << looping;
    }
}
