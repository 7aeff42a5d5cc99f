/*
 * Checks that the resources loader turns a WAV file under the temporary asset root into an audio
 * clip, returns the same clip on a second load and gives null for a path with no file, all without
 * a log line.
 */
#include "tests/content/ContentFixture.h"
#include "tests/engine/audio/AudioFixture.h"

#include "content/ResourcesLoader.h"
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

namespace ContentTest {
namespace {

using Engine::LogLevel;
using Engine::Audio::AudioClip;

TEST_F(ContentFixture, SoundsAreLoadedAsClipsByPathAndKeptOnce) {
    Write("Sounds/UI/click.wav", AudioTest::WavBytes(22050, 1, 16, 2205));
    auto* loader = Create<Qorv::ResourcesLoader>("Loader");
    Qorv::IResourcesLoader& asLoader = *loader;
    AudioClip* clip = asLoader.Load<AudioClip>("Sounds/UI/click");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "click");
    // 2205 samples at 22050 a second last 0.1 s.
    EXPECT_DOUBLE_EQ(clip->Length(), 0.1);
    EXPECT_EQ(asLoader.Load<AudioClip>("Sounds/UI/click"), clip);
    EXPECT_EQ(asLoader.Load<AudioClip>("Sounds/UI/none"), nullptr);
    EXPECT_TRUE(log.Entries().empty());
}

} // namespace
} // namespace ContentTest
