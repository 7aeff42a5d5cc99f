/*
 * Checks the clock of ParticleSystem against steps of 1/60 s, then the building of effect
 * components from JSON and the point list of LineRenderer. Time() runs up to the duration and
 * stays there, or wraps when looping, while IsPlaying() holds until the last particle's lifetime
 * has passed as well. Becoming active starts a system with play on awake from zero, so the tests
 * configure it while its object is inactive. Expected times are frame counts divided by 60,
 * compared with a small tolerance because the steps add up in floating point.
 */
#include "tests/engine/FrameFixture.h"

#include "engine/ComponentRegistry.h"
#include "engine/Json.h"
#include "engine/SceneLoader.h"
#include "engine/effects/EffectComponents.h"
#include "engine/effects/LineRenderer.h"
#include "engine/effects/ParticleSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace EngineTest {
namespace {

using Engine::LineRenderer;
using Engine::LogLevel;
using Engine::ParticleSystem;
using Engine::SceneObject;

class ParticleClock : public FrameTest {
protected:
    // A system on an inactive object, set up, then activated (so play on awake sees the settings).
    ParticleSystem* Make(float duration, bool loop, float lifetime, bool playOnAwake = true) {
        // Every system gets an object of the same name, so tests keep the returned pointer, which
        // is good until that object is destroyed.
        SceneObject* object = world.CreateObject("Sparks");
        object->SetActive(false);
        auto* particles = object->AddComponent<ParticleSystem>();
        particles->SetDuration(duration);
        particles->SetLoop(loop);
        particles->SetStartLifetime(lifetime);
        particles->SetPlayOnAwake(playOnAwake);
        object->SetActive(true);
        return particles;
    }
};

TEST_F(ParticleClock, PlaysForItsDurationAndItsLastParticlesLifeOrLoops) {
    struct Case {
        const char* name;
        float duration;
        bool loop;
        float lifetime;
        int frames;
        bool playing;
        double time;
    };
    // Without looping, a system plays for duration plus lifetime: 1.0 + 0.5 s is 90 frames, so it
    // plays at 89 and has ended at 90, with the time held at 1.0 from frame 60 on. Looping wraps
    // the time instead: 90 frames are 1.5 s and read 0.5, and 600 frames are ten whole cycles and
    // read 0. A clock left just short of that last wrap would read almost 1 and fail.
    const std::vector<Case> cases = {
        {"halfway through the emission", 1.0f, false, 0.5f, 30, true, 0.5},
        {"emission over, particles still alive", 1.0f, false, 0.5f, 60, true, 1.0},
        {"one frame before the last particle dies", 1.0f, false, 0.5f, 89, true, 1.0},
        {"the last particle died", 1.0f, false, 0.5f, 90, false, 1.0},
        {"no lifetime: ends with the emission", 1.0f, false, 0.0f, 60, false, 1.0},
        {"looping: into the second cycle", 1.0f, true, 0.5f, 90, true, 0.5},
        {"looping: many cycles on", 1.0f, true, 0.5f, 600, true, 0.0},
        {"looping without a cycle length", 0.0f, true, 0.5f, 30, true, 0.0},
        {"negative lengths count as none", -2.0f, false, -1.0f, 1, false, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ParticleSystem* particles = Make(c.duration, c.loop, c.lifetime);
        // True for the negative lengths too: a system with nothing to play ends during a step, not
        // at the moment it starts.
        EXPECT_TRUE(particles->IsPlaying()); // played on awake
        EXPECT_EQ(particles->Time(), 0.0);
        Step(c.frames);
        EXPECT_EQ(particles->IsPlaying(), c.playing);
        EXPECT_NEAR(particles->Time(), c.time, 1e-6);
        // Takes effect at once, so the next case does not step this system along with its own.
        world.DestroyImmediate(particles->Owner());
    }
}

TEST_F(ParticleClock, PlayRestartsStopEndsAtOnceAndTheFrameOfPlayIsNotCounted) {
    ParticleSystem* particles = Make(1.0f, false, 0.0f);
    Step(30);
    particles->Play(); // while playing: from the beginning again
    EXPECT_TRUE(particles->IsPlaying());
    EXPECT_EQ(particles->Time(), 0.0);
    // The 30 frames before the restart do not count. With no lifetime the end comes at exactly 60
    // frames, so 59 still play and the next one ends it.
    Step(59);
    EXPECT_TRUE(particles->IsPlaying()); // the restart counts its full second
    Step();
    EXPECT_FALSE(particles->IsPlaying());

    particles->Play(); // a finished system plays again
    Step(10);
    EXPECT_NEAR(particles->Time(), 10.0 / 60.0, 1e-9);
    // Stop sets the time back to 0, unlike running out, which leaves it at the duration.
    particles->Stop();
    EXPECT_FALSE(particles->IsPlaying());
    EXPECT_EQ(particles->Time(), 0.0);
    Step(5);
    EXPECT_EQ(particles->Time(), 0.0);

    // Played from inside a frame, before the system's own frame hook: that frame is not counted.
    SceneObject* caller = world.CreateObject("Caller");
    Probe* probe = AddProbe(caller);
    bool played = false;
    probe->onFrame = [&](Probe&) {
        // Play restarts the clock, so a second call in the next step would put it back to 0 and
        // fail the last check.
        if (played) return;
        played = true;
        particles->Play();
    };
    Step();
    EXPECT_EQ(particles->Time(), 0.0);
    Step();
    EXPECT_NEAR(particles->Time(), 1.0 / 60.0, 1e-9);
}

TEST_F(ParticleClock, PlaysOnEveryActivationOnlyWithPlayOnAwakeAndHoldsItsClockWhileInactive) {
    // Five seconds is longer than either clock gets here, so neither system can end by itself and
    // blur the result.
    ParticleSystem* awake = Make(5.0f, false, 0.0f, true);
    ParticleSystem* asleep = Make(5.0f, false, 0.0f, false);
    EXPECT_TRUE(awake->IsPlaying());
    EXPECT_FALSE(asleep->IsPlaying());

    Step(60);
    // Half a second of steps follows, so this clock reads 30 / 60 = 0.5, while the other has run
    // for all 90 frames and reads 1.5.
    asleep->Play();
    Step(30);
    // A parent goes inactive (an effect hidden in a pool): the clocks stand still.
    SceneObject* pool = world.CreateObject("pool");
    pool->SetActive(false);
    awake->Owner()->SetParent(pool);
    asleep->Owner()->SetParent(pool);
    Step(60);
    // Had the 60 hidden frames counted, the clocks would read 2.5 and 1.5.
    EXPECT_NEAR(awake->Time(), 1.5, 1e-6);
    EXPECT_NEAR(asleep->Time(), 0.5, 1e-6);

    // Out again: play on awake starts from the beginning, the other goes on where it stood.
    awake->Owner()->SetParent(nullptr);
    asleep->Owner()->SetParent(nullptr);
    // The restart happens within SetParent, before any step.
    EXPECT_EQ(awake->Time(), 0.0);
    Step(6);
    EXPECT_NEAR(awake->Time(), 0.1, 1e-6);
    // The 0.5 s from before the pause plus 6 frames of 1/60 s.
    EXPECT_NEAR(asleep->Time(), 0.6, 1e-6);
}

TEST_F(ParticleClock, EffectComponentsAreBuiltFromDataByNameWithTheirFields) {
    // Must come before Instantiate, which finds the component types by the names in the data.
    Engine::RegisterEffectComponents();
    const char* text = R"({"name": "Burst", "object": {"name": "Burst", "components": [
        {"type": "ParticleSystem", "duration": 0.5, "loop": false, "playOnAwake": false, "startLifetime": 0.25,
         "startSpeed": 2.0, "startSize": 0.5, "startColor": [1.0, 0.5, 0.0, 1.0], "emissionRate": 30.0,
         "maxParticles": 50},
        {"type": "LineRenderer", "positions": [[0.0, 0.0, 0.0], [0.0, 1.0, 0.0], [1.0, 1.0, 0.0]],
         "startWidth": 0.03, "endWidth": 0.01, "startColor": [1.0, 0.0, 0.0, 1.0],
         "endColor": [1.0, 0.0, 0.0, 0.0], "loop": true, "useWorldSpace": false}]}})";
    auto document = Engine::Json::Parse(text);
    // Stops the test here on a parse failure, since the next line dereferences both the document
    // and its dictionary.
    ASSERT_TRUE(document && document->AsDict());
    SceneObject* burst = Engine::SceneLoader::Instantiate(world, *document->AsDict(), "FX/Burst.json");
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);

    auto* particles = burst->GetComponent<ParticleSystem>();
    ASSERT_NE(particles, nullptr);
    // Had playOnAwake been loaded as true, the system would already be playing, as activation
    // starts it without a step.
    EXPECT_FALSE(particles->IsPlaying());
    EXPECT_EQ(particles->Duration(), 0.5f);
    EXPECT_FALSE(particles->Loop());
    EXPECT_EQ(particles->StartLifetime(), 0.25f);
    EXPECT_EQ(particles->StartSpeed(), 2.0f);
    EXPECT_EQ(particles->StartSize(), 0.5f);
    EXPECT_EQ(particles->StartColor(), glm::vec4(1.0f, 0.5f, 0.0f, 1.0f));
    EXPECT_EQ(particles->EmissionRate(), 30.0f);
    EXPECT_EQ(particles->MaxParticles(), 50);

    auto* line = burst->GetComponent<LineRenderer>();
    ASSERT_NE(line, nullptr);
    // The three loaded positions replace the two default points rather than adding to them.
    EXPECT_EQ(line->PositionCount(), 3u);
    EXPECT_EQ(line->GetPosition(2), glm::vec3(1.0f, 1.0f, 0.0f));
    // The comparison is exact although 0.03 has no exact binary form, so the loaded value must
    // round to the same float as the literal.
    EXPECT_EQ(line->StartWidth(), 0.03f);
    EXPECT_EQ(line->EndWidth(), 0.01f);
    EXPECT_EQ(line->EndColor(), glm::vec4(1.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_TRUE(line->Loop());
    EXPECT_FALSE(line->UseWorldSpace());

}

TEST(LineRendererPoints, PointsAreSetInRangeOnlyAndTheCountResizes) {
    Engine::World world;
    auto* line = world.CreateObject("Line")->AddComponent<LineRenderer>();
    EXPECT_EQ(line->PositionCount(), 2u); // one unit forward by default
    EXPECT_EQ(line->GetPosition(1), glm::vec3(0.0f, 0.0f, 1.0f));
    EXPECT_TRUE(line->SetPosition(0, glm::vec3(5.0f)));
    // Only indices 0 and 1 exist, and a write past the end is refused instead of growing the list.
    EXPECT_FALSE(line->SetPosition(2, glm::vec3(1.0f)));
    // Reading out of range gives the zero vector, which a caller cannot tell from a real point at
    // the origin.
    EXPECT_EQ(line->GetPosition(7), glm::vec3(0.0f));
    // Growing keeps the points already set and fills the new ones with zero: index 0 still holds
    // 5, index 11 reads 0.
    line->SetPositionCount(12);
    EXPECT_EQ(line->PositionCount(), 12u);
    EXPECT_EQ(line->GetPosition(0), glm::vec3(5.0f));
    EXPECT_EQ(line->GetPosition(11), glm::vec3(0.0f));
}

} // namespace
} // namespace EngineTest
