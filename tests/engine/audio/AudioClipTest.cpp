/*
 * Checks how clips are read from WAV files under a temporary asset root and how they are built
 * from samples in memory. The file tests write bytes from WavBytes, load them back through
 * AudioClip::Load and compare the clip with the numbers that went into the header. Load answers
 * null both for an absent file and for a damaged one, so the log is checked too: only the second
 * kind may leave a line.
 */
#include "tests/engine/audio/AudioFixture.h"

#include "engine/audio/AudioClip.h"

using Engine::LogLevel;
using Engine::Audio::AudioClip;

namespace {

class AudioClipTest : public AudioTest::AudioTestBase {};

struct ClipCase {
    const char* label;
    int frequency;
    int channels;
    int bits;
    size_t frames;
    double length;
};

TEST_F(AudioClipTest, LengthNameAndFormatComeFromTheFile) {
    // Length is frames divided by frequency, whatever the channel count: 11025 / 22050 is 0.5 s,
    // and 44100 stereo frames at 44100 Hz are 1 s, not 2. A file with no frames is still a valid
    // clip.
    const ClipCase cases[] = {
        {"mono 16-bit", 22050, 1, 16, 11025, 0.5},
        {"stereo 16-bit", 44100, 2, 16, 44100, 1.0},
        {"mono 8-bit", 8000, 1, 8, 2000, 0.25},
        {"empty data", 22050, 1, 16, 0, 0.0},
    };
    for (const ClipCase& c : cases) {
        SCOPED_TRACE(c.label);
        WriteAsset("Sounds/Test/beep.wav", AudioTest::WavBytes(c.frequency, c.channels, c.bits, c.frames));
        auto clip = AudioClip::Load("Sounds/Test/beep");
        ASSERT_NE(clip, nullptr);
        EXPECT_DOUBLE_EQ(clip->Length(), c.length);
        EXPECT_EQ(clip->Name(), "beep");
        EXPECT_EQ(clip->Path(), "Sounds/Test/beep");
        EXPECT_EQ(clip->Frequency(), c.frequency);
        EXPECT_EQ(clip->Channels(), c.channels);
        EXPECT_EQ(clip->Samples(), c.frames);
        // 8-bit samples are widened to 16 bits: the first sample of the square wave is high.
        if (c.frames > 0) {
            // The first 8-bit byte is 0xA0, or 160, above the unsigned midpoint of 128, so it must
            // come out positive.
            EXPECT_GT(clip->Data()->samples.front(), 0);
        }
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(AudioClipTest, APathWithItsExtensionNamesItselfAndClipsOfOneFileShareSamples) {
    WriteClip("Sounds/a.wav", 0.1);
    auto first = AudioClip::Load("Sounds/a");
    auto second = AudioClip::Load("Sounds/a.wav");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Path(), "Sounds/a");
    // Compares what Data() returns, not the sample values, so two equal copies would fail.
    EXPECT_EQ(first->Data(), second->Data());
}

TEST_F(AudioClipTest, AMissingFileGivesNothingWithoutALine) {
    EXPECT_EQ(AudioClip::Load("Sounds/none"), nullptr);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(AudioClipTest, DamagedFilesAndPathsOutsideTheRootAreRefusedWithALine) {
    const std::string whole = AudioTest::WavBytes(22050, 1, 16, 2205);
    struct Bad {
        const char* label;
        std::string bytes;
    };
    // The whole file has 44 header bytes and 4410 data bytes. Cutting 1000 leaves 3410 behind a
    // header that still declares 4410, and 20 bytes end before the first format field.
    const Bad cases[] = {
        {"text, not a WAV", "this is not a sound file\n"},
        {"data chunk cut short", whole.substr(0, whole.size() - 1000)},
        {"header only", whole.substr(0, 20)},
    };
    for (const Bad& c : cases) {
        SCOPED_TRACE(c.label);
        // Cleared for each case so that the count of one below belongs to this file alone.
        log.Clear();
        WriteAsset("Sounds/bad.wav", c.bytes);
        EXPECT_EQ(AudioClip::Load("Sounds/bad"), nullptr);
        ASSERT_EQ(log.Count(LogLevel::Error), 1u);
        EXPECT_TRUE(log.Contains("AudioClip: Sounds/bad.wav is not a readable PCM WAV file", LogLevel::Error));
    }
    log.Clear();
    EXPECT_EQ(AudioClip::Load("../Sounds/bad"), nullptr);
    EXPECT_TRUE(log.Contains("Asset path refused", LogLevel::Error));
}

TEST_F(AudioClipTest, ClipsMadeInMemoryCountWholeFrames) {
    // 2001 values over 2 channels make 1000 whole frames; the odd value left over is not counted.
    auto clip = AudioClip::Create("tone", 1000, 2, std::vector<int16_t>(2001, 0));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Samples(), 1000u);
    EXPECT_DOUBLE_EQ(clip->Length(), 1.0);
    EXPECT_TRUE(clip->Path().empty());
    EXPECT_EQ(AudioClip::Create("bad", 0, 1, {}), nullptr);
    EXPECT_TRUE(log.Contains("must both be at least 1", LogLevel::Error));
}

} // namespace
