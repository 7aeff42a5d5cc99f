// What a loaded picture knows before its pixels are read: its size from the PNG header and its
// 9-slice border from the sidecar file beside it; files that are not what they claim are refused or
// ignored with a line that names them.

#include "tests/content/ContentFixture.h"

#include "content/SpriteAsset.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace ContentTest {
namespace {

using Engine::LogLevel;
using Qorv::SpriteAsset;

// The tests call SpriteAsset::Load directly instead of going through the loader's cache, so a file
// rewritten under the same name is read anew in each round of the tables below.
class SpriteMetadata : public ContentFixture {};

TEST_F(SpriteMetadata, APngGivesItsSizeFromItsHeader) {
    // The hundred filler bytes are not valid PNG chunks, so this loads only because nothing behind
    // the header is checked.
    Write("ui/bar.png", PngBytes(300, 44) + std::string(100, 'x'));
    // 0x7fffffff, or 2147483647, is the largest width the PNG format allows; the table of refused
    // files below tries one more.
    Write("ui/huge.png", PngBytes(0x7fffffffu, 1));
    std::unique_ptr<SpriteAsset> bar = SpriteAsset::Load("ui/bar");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->Sprite().path, "ui/bar.png");
    EXPECT_EQ(bar->Sprite().size, glm::vec2(300.0f, 44.0f));
    EXPECT_EQ(bar->Sprite().border, glm::vec4(0.0f)); // no sidecar
    std::unique_ptr<SpriteAsset> huge = SpriteAsset::Load("ui/huge.png");
    ASSERT_NE(huge, nullptr);
    // A float cannot hold 2147483647 and rounds it to 2147483648, so the expected value goes
    // through the same conversion.
    EXPECT_EQ(huge->Sprite().size.x, static_cast<float>(0x7fffffffu));
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(SpriteMetadata, AFileThatIsNotAWholePngHeaderIsRefusedWithItsName) {
    const std::string png = PngBytes(64, 64);
    std::string notHeader = png;
    // The signature takes bytes 0 to 7 and the chunk length bytes 8 to 11, so the chunk type
    // starts at 12.
    notHeader.replace(12, 4, "IDAT");
    std::string longHeader = png;
    // Byte 11 is the lowest byte of the big-endian length. A PNG header chunk holds 13 bytes, so
    // 14 is one too many.
    longHeader[11] = 14;
    struct Case {
        const char* name;
        std::string bytes;
        const char* reason;
    };
    // The cuts fall on field borders: 8 bytes are the signature alone, while 20 bytes include the
    // width but stop before the height.
    const Case cases[] = {
        {"text", "picture", "it does not start with the PNG signature"},
        {"empty", "", "it does not start with the PNG signature"},
        {"jpeg", "\xff\xd8\xff\xe0", "it does not start with the PNG signature"},
        {"signature only", png.substr(0, 8), "it ends before its header"},
        {"cut in the size", png.substr(0, 20), "it ends before its header"},
        {"other chunk first", notHeader, "its first chunk is not the header"},
        {"header of the wrong length", longHeader, "its first chunk is not the header"},
        {"no width", PngBytes(0, 64), "its header gives a size of 0 x 64"},
        {"beyond the format's limit", PngBytes(64, 0x80000000u), "its header gives a size of 64 x 2147483648"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        Write("ui/broken.png", c.bytes);
        EXPECT_EQ(SpriteAsset::Load("ui/broken"), nullptr);
        EXPECT_TRUE(log.Contains(std::string("ui/broken.png: not a PNG picture (") + c.reason + "); it is not loaded",
                                 LogLevel::Error))
            << (log.Entries().empty() ? std::string("no line") : log.Entries().back().text);
    }
}

TEST_F(SpriteMetadata, AJpegLoadsWithoutASize) {
    // Only the first four bytes look like a JPEG and the rest is plain text, so this would fail if
    // the content were parsed. The size stays 0 x 0.
    Write("ui/photo.jpg", "\xff\xd8\xff\xe0 not read");
    std::unique_ptr<SpriteAsset> photo = SpriteAsset::Load("ui/photo");
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->Sprite().path, "ui/photo.jpg");
    EXPECT_EQ(photo->Sprite().size, glm::vec2(0.0f));
}

TEST_F(SpriteMetadata, TheSidecarGivesTheBorderLeftBottomRightTop) {
    Write("ui/frame.png", PngBytes(96, 64));
    // The sidecar is named after the whole picture file, extension included, so it does not clash
    // with a ui/frame.json that holds an object template.
    Write("ui/frame.png.json", R"({"border": [10, 12, 14, 16]})");
    Write("ui/half.png", PngBytes(96, 64));
    Write("ui/half.png.json", R"({"border": [20.5, 0, 20.5, 32.0]})");
    std::unique_ptr<SpriteAsset> frame = SpriteAsset::Load("ui/frame");
    ASSERT_NE(frame, nullptr);
    // The list order maps onto x, y, z and w: left 10, bottom 12, right 14, top 16.
    EXPECT_EQ(frame->Sprite().border, glm::vec4(10.0f, 12.0f, 14.0f, 16.0f));
    EXPECT_EQ(frame->Sprite().size, glm::vec2(96.0f, 64.0f));
    std::unique_ptr<SpriteAsset> half = SpriteAsset::Load("ui/half");
    ASSERT_NE(half, nullptr);
    EXPECT_EQ(half->Sprite().border, glm::vec4(20.5f, 0.0f, 20.5f, 32.0f));
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(SpriteMetadata, ABrokenSidecarIsReportedAndThePictureLoadsWithoutABorder) {
    Write("ui/frame.png", PngBytes(96, 64));
    const std::string ignored = "; the picture is loaded without a border";
    // Shared by the six rows in which the JSON is an object but its border is missing or has the
    // wrong form.
    const std::string shape =
        "ui/frame.png.json: \"border\" must be four numbers of at least 0 [left, bottom, right, top]" + ignored;
    struct Case {
        const char* name;
        const char* text;
        std::string line;
    };
    // In the last two rows each side would fit by itself; it is the sum of opposite sides that is
    // too large: 50 + 50 = 100 against a width of 96, and 40 + 30 = 70 against a height of 64.
    const Case cases[] = {
        {"not JSON", "{border", "ui/frame.png.json: the sidecar cannot be read" + ignored},
        {"a list at the top", "[1, 2, 3, 4]", "ui/frame.png.json: the sidecar cannot be read" + ignored},
        {"no border", R"({"borders": [1, 2, 3, 4]})", shape},
        {"three sides", R"({"border": [1, 2, 3]})", shape},
        {"five sides", R"({"border": [1, 2, 3, 4, 5]})", shape},
        {"a side below 0", R"({"border": [1, -2, 3, 4]})", shape},
        {"a side as text", R"({"border": [1, "2", 3, 4]})", shape},
        {"not a list", R"({"border": 8})", shape},
        {"wider than the picture", R"({"border": [50, 0, 50, 0]})",
         "ui/frame.png.json: the border does not fit in the picture of 96 x 64 pixels" + ignored},
        {"taller than the picture", R"({"border": [0, 40, 0, 30]})",
         "ui/frame.png.json: the border does not fit in the picture of 96 x 64 pixels" + ignored},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        Write("ui/frame.png.json", c.text);
        std::unique_ptr<SpriteAsset> frame = SpriteAsset::Load("ui/frame");
        // A bad sidecar costs only the border: the picture and the size from its own header
        // remain.
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->Sprite().border, glm::vec4(0.0f));
        EXPECT_EQ(frame->Sprite().size, glm::vec2(96.0f, 64.0f));
        EXPECT_TRUE(log.Contains(c.line, LogLevel::Error))
            << (log.Entries().empty() ? std::string("no line") : log.Entries().back().text);
    }
}

} // namespace
} // namespace ContentTest
