// The size a picture states, read from its header before anything is decoded.

#include "engine/render/PictureHeader.h"

#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Engine::ReadPictureSize;

// A picture of w x h saved as PNG or JPEG, its bytes.
std::string Saved(int w, int h, bool jpeg) {
    // mkstemp replaces the X characters in place and creates the file, so pattern then holds a
    // unique real name. Its descriptor is closed at once because the picture is saved by name.
    std::string pattern = (fs::temp_directory_path() / "qorv-picture-XXXXXX").string();
    const int fd = ::mkstemp(pattern.data());
    if (fd >= 0) ::close(fd);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    const int saved = jpeg ? IMG_SaveJPG(s, pattern.c_str(), 80) : IMG_SavePNG(s, pattern.c_str());
    SDL_FreeSurface(s);
    EXPECT_EQ(saved, 0) << IMG_GetError();
    std::ifstream in(pattern, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    fs::remove(pattern);
    return bytes;
}

} // namespace

// Width and height differ in the samples, so a reader that swapped them would fail. The PNG cut to
// 20 bytes still has its width but has lost its height.
TEST(PictureHeader, TheStatedSizeOfPngAndJpegAndRefusalsOfTheRest) {
    const std::string png = Saved(7, 3, false);
    const std::string jpeg = Saved(33, 17, true);
    std::string huge = png;
    // A PNG has an 8-byte signature, then a 4-byte length and a 4-byte type, so width and height
    // start at byte 16, big-endian. The explicit length 8 is needed because the text holds zero
    // bytes. No pixels back the new size, so it can only come from the header.
    huge.replace(16, 8, std::string("\x00\x00\x40\x00\x00\x00\x40\x00", 8)); // 16384 x 16384
    struct Case {
        const char* what;
        std::string bytes;
        int width;
        int height;
        const char* reason;
    } cases[] = {
        {"png", png, 7, 3, ""},
        {"jpeg", jpeg, 33, 17, ""},
        {"a png stating a huge size", huge, 16384, 16384, ""},
        {"a cut png", png.substr(0, 20), 0, 0, "it ends before its header"},
        {"a jpeg cut before its frame", jpeg.substr(0, 4), 0, 0, "no JPEG frame header"},
        {"a png of no size", std::string(png).replace(16, 4, std::string(4, '\0')), 0, 0, "gives a size of 0 x 3"},
        {"a gif", "GIF89a\x01\x00\x01\x00", 0, 0, "neither a PNG nor a JPEG"},
        {"nothing", "", 0, 0, "neither a PNG nor a JPEG"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string reason;
        const auto size = ReadPictureSize(std::string_view(c.bytes), reason);
        // A width of 0 marks a case that must be refused, with a reason that contains the expected
        // words.
        if (c.width == 0) {
            EXPECT_FALSE(size);
            EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
            continue;
        }
        ASSERT_TRUE(size) << reason;
        EXPECT_EQ(size->width, c.width);
        EXPECT_EQ(size->height, c.height);
    }
}
