/*
 * Paints a list of canvas items with an SDL renderer, in list order. Quads go through PaintQuad,
 * which either copies a rectangle at once or gathers triangles until the texture or the clip
 * changes; texts are rendered once to a texture and copied. Pictures, text runs and fonts are
 * cached on first use, failures included, and Paint sweeps old text runs after the items. Canvas
 * coordinates have y pointing up and the renderer's point down, so each path flips y against
 * outputHeight, which Paint sets first.
 */
#include "engine/desktop/Painter.h"

#include "engine/ContentLimits.h"
#include "engine/render/PictureHeader.h"

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/ui/DrawItem.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace Engine::Desktop {

namespace {

using UI::DrawItem;
using UI::FillMethod;
using UI::FontStyle;

// Painting sweeps its text textures this often (frames).
constexpr uint64_t kSweepEvery = 60;

// Values outside 0 to 1 are clamped and NaN or infinity becomes 0, since rounding those to an
// integer has no defined result. 0.5 gives 127.5, rounded to 128.
SDL_Color ToSdl(const UI::Color& c) {
    const auto channel = [](float v) {
        return static_cast<Uint8>(std::lround(std::clamp(std::isfinite(v) ? v : 0.0f, 0.0f, 1.0f) * 255.0f));
    };
    return SDL_Color{channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

int StyleFlags(FontStyle style) {
    switch (style) {
    case FontStyle::Bold: return TTF_STYLE_BOLD;
    case FontStyle::Italic: return TTF_STYLE_ITALIC;
    case FontStyle::BoldAndItalic: return TTF_STYLE_BOLD | TTF_STYLE_ITALIC;
    default: return TTF_STYLE_NORMAL;
    }
}

// The file of a picture path: the path itself when it names a PNG or JPEG, else the first of
// those extensions under which a file exists.
std::optional<std::filesystem::path> FindPicture(const std::string& path) {
    // The comparison minds case and needs a name before the extension. "ui/button" is looked for
    // as ui/button.png, then .jpg, then .jpeg; a path that ends in one of these is resolved
    // without a look at whether the file exists.
    static constexpr std::array<std::string_view, 3> kExtensions{".png", ".jpg", ".jpeg"};
    for (std::string_view ext : kExtensions)
        if (path.size() > ext.size() && path.ends_with(ext)) return Assets::Resolve(path);
    for (std::string_view ext : kExtensions) {
        std::optional<std::filesystem::path> file = Assets::Resolve(path + std::string(ext));
        if (!file) return std::nullopt; // refused (logged)
        std::error_code ec;
        if (std::filesystem::is_regular_file(*file, ec)) return file;
    }
    return std::nullopt;
}

// The part of a fill's sweep inside the unit square (x right, y up), as a fan about its first
// point. Radial 90 turns about a corner, radial 180 about an edge middle, radial 360 about the
// centre; the origin picks which (see Image), and clockwise sweeps run clockwise on the screen.
std::vector<glm::vec2> RadialFan(FillMethod method, int origin, float amount, bool clockwise) {
    // Works in angles around apex: finds where the sweep starts and ends on the square's border,
    // then adds the corners passed in between. The result is at least three points, the apex
    // first.
    const float pi = glm::pi<float>();
    glm::vec2 apex(0.5f);
    float start = 0.0f; // direction of the sweep's start when clockwise
    float total = 2.0f * pi;
    const float quarter = 0.5f * pi;
    switch (method) {
    case FillMethod::Radial90: {
        static constexpr glm::vec2 kCorners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        // The mask keeps the index inside the table. The start angle uses origin unmasked, which
        // agrees, because four steps of a quarter make a full turn.
        apex = kCorners[origin & 3];
        // Origin 0 is the bottom-left corner: a clockwise sweep starts at 90 degrees, straight up,
        // and ends at 0, along the bottom. Each further origin turns this by a quarter.
        start = quarter - static_cast<float>(origin) * quarter;
        total = quarter;
        break;
    }
    case FillMethod::Radial180: {
        static constexpr glm::vec2 kEdges[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
        apex = kEdges[origin & 3];
        // Origin 0 is the middle of the bottom edge: the sweep starts at 180 degrees, to the left,
        // and passes over the top to 0.
        start = pi - static_cast<float>(origin) * quarter;
        total = pi;
        break;
    }
    default: // Radial360, from the bottom, right, top or left
        start = -quarter + static_cast<float>(origin) * quarter;
        break;
    }
    // Angles grow counter-clockwise; a clockwise sweep walks them downwards from its start, a
    // counter-clockwise one upwards from the far end.
    const float sign = clockwise ? -1.0f : 1.0f;
    // For the quarter about the bottom-left corner, clockwise begins at 90 degrees and
    // counter-clockwise at 0.
    const float from = clockwise ? start : start - total;
    const float sweep = total * std::clamp(amount, 0.0f, 1.0f);
    // Walks from apex in a direction until the first side of the square. From the centre at 45
    // degrees, each axis allows 0.5 / 0.707 = 0.707, which leads to the corner (1, 1).
    const auto edgePoint = [&](float angle) {
        glm::vec2 d(std::cos(angle), std::sin(angle));
        // Longer than the square's diagonal, so a real side replaces it.
        float t = 2.0f;
        for (int axis = 0; axis < 2; ++axis) {
            // A direction parallel to a side never meets it, and dividing by such a small number
            // would give a useless distance.
            if (std::fabs(d[axis]) < 1e-6f) continue;
            const float bound = d[axis] > 0.0f ? 1.0f - apex[axis] : -apex[axis];
            t = std::min(t, std::max(0.0f, bound / d[axis]));
        }
        return glm::clamp(apex + d * t, glm::vec2(0.0f), glm::vec2(1.0f));
    };
    std::vector<glm::vec2> fan{apex, edgePoint(from)};
    // The square's corners inside the sweep, in sweep order.
    std::vector<std::pair<float, glm::vec2>> corners;
    for (glm::vec2 c : {glm::vec2(0, 0), glm::vec2(0, 1), glm::vec2(1, 1), glm::vec2(1, 0)}) {
        const glm::vec2 d = c - apex;
        // The apex may itself be a corner; it has no direction from itself and is in the fan
        // already.
        if (glm::length(d) < 1e-6f) continue;
        // How far the sweep has turned when it reaches this corner, brought into 0 to 2 pi so that
        // it can be compared with sweep.
        float along = sign * (std::atan2(d.y, d.x) - from);
        along = std::fmod(along, 2.0f * pi);
        if (along < 0.0f) along += 2.0f * pi;
        // Corners right at either end are left out, as the edge points stand there already.
        if (along > 1e-5f && along < sweep - 1e-5f) corners.emplace_back(along, c);
    }
    // Half of a clockwise Radial360 from the top: the sweep runs from 90 to -90 degrees and meets
    // the top-right corner after 45 degrees and the bottom-right after 135. The fan is the centre,
    // (0.5, 1), (1, 1), (1, 0), (0.5, 0).
    std::sort(corners.begin(), corners.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& corner : corners) fan.push_back(corner.second);
    // With an amount of 0 this repeats the first edge point, and the one triangle has no area.
    fan.push_back(edgePoint(from + sign * sweep));
    return fan;
}

// What decides a rendered text's pixels. The colour is not part of it, because runs are rendered
// white and tinted when copied, so one texture serves every colour.
struct TextKey {
    std::string font;
    int size = 0;
    FontStyle style = FontStyle::Normal;
    std::string text;
    bool operator==(const TextKey&) const = default;
};

struct TextKeyHash {
    size_t operator()(const TextKey& k) const {
        size_t h = std::hash<std::string>()(k.text);
        h ^= std::hash<std::string>()(k.font) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
        h ^= static_cast<size_t>(k.size) * 31u + static_cast<size_t>(k.style);
        return h;
    }
};

} // namespace

// Holds the caches and the batch being built. The renderer is borrowed and has to outlive this
// object, whose destructor destroys textures that belong to it.
struct Painter::Impl {
    struct Picture {
        // Null after a failed load; the entry stays, so that the failure is logged once and not at
        // every frame.
        SDL_Texture* texture = nullptr;
        glm::vec2 size{0.0f};
    };
    struct TextRun {
        SDL_Texture* texture = nullptr;
        glm::vec2 size{0.0f};
        float ascent = 0.0f;
        // The frame that last painted this run; Sweep goes by it.
        uint64_t lastFrame = 0;
    };

    explicit Impl(SDL_Renderer* r, Counters& c) : renderer(r), counters(c) {}
    ~Impl() {
        DropTextures();
        for (auto& [key, font] : fonts)
            if (font) TTF_CloseFont(font);
    }

    SDL_Renderer* renderer;
    Counters& counters;
    int pictureLimit = ContentLimits::MaxPictureSide;
    std::unordered_map<std::string, Picture> pictures;
    std::unordered_map<TextKey, TextRun, TextKeyHash> texts;
    // A null font marks one that failed to open. Style is in the key because SDL_ttf keeps the
    // style on the font object.
    std::map<std::tuple<std::string, int, FontStyle>, TTF_Font*> fonts;
    bool textFailureLogged = false;
    float outputHeight = 0.0f;
    // The batch being gathered: items that share a texture and a clip go in one geometry call.
    SDL_Texture* batchTexture = nullptr;
    // Texels of the batch's texture.
    glm::vec2 batchTextureSize{0.0f};
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    bool clipOn = false;
    SDL_Rect clipRect{0, 0, 0, 0};

    // Forgets failed entries as well, so a missing picture is looked for again at its next use.
    // Fonts stay, as they do not depend on the renderer. To be called between paints, since
    // gathered vertices still need their texture.
    void DropTextures() {
        for (auto& [path, picture] : pictures)
            if (picture.texture) SDL_DestroyTexture(picture.texture);
        for (auto& [key, run] : texts)
            if (run.texture) SDL_DestroyTexture(run.texture);
        pictures.clear();
        texts.clear();
    }

    // Sends the gathered triangles with batchTexture and the clip now set, so it must run before
    // either is changed.
    void Flush() {
        if (!vertices.empty()) {
            SDL_RenderGeometry(renderer, batchTexture, vertices.data(), static_cast<int>(vertices.size()),
                               indices.data(), static_cast<int>(indices.size()));
            ++counters.batches;
        }
        vertices.clear();
        indices.clear();
    }

    void UseTexture(SDL_Texture* texture, glm::vec2 size) {
        // A null texture is a batch of its own, for plain colour quads. Items that follow each
        // other with the same texture stay in one batch.
        if (texture == batchTexture) return;
        Flush();
        batchTexture = texture;
        batchTextureSize = size;
    }

    // Corners that make an upright rectangle, not mirrored.
    static bool Upright(const DrawItem& item) {
        // Corners run bottom-left, top-left, top-right, bottom-right. The comparison is exact: a
        // quad turned ever so slightly goes to the triangle path.
        const auto& c = item.corners;
        return c[0].x == c[1].x && c[2].x == c[3].x && c[0].y == c[3].y && c[1].y == c[2].y && c[3].x > c[0].x &&
               c[1].y > c[0].y;
    }

    // Paints a screen rectangle (y up) at once, in a plain colour or from a rectangle of a
    // texture: a copy is far cheaper than triangles for a renderer without a graphics card.
    void Copy(SDL_Texture* texture, SDL_Color color, glm::vec2 lo, glm::vec2 hi, const SDL_Rect* source) {
        // What was gathered came earlier in the list and has to lie underneath, so it is painted
        // first.
        Flush();
        // The rectangle's top edge becomes its y: with an output 600 high, a span from 100 to 150
        // lands at y 450 with height 50.
        const SDL_FRect target{lo.x, outputHeight - hi.y, hi.x - lo.x, hi.y - lo.y};
        if (texture) {
            // The tint stays on the texture after the copy, so it is set each time.
            // SDL_RenderGeometry ignores it and uses the vertex colours.
            SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
            SDL_SetTextureAlphaMod(texture, color.a);
            SDL_RenderCopyF(renderer, texture, source, &target);
        } else {
            SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
            SDL_RenderFillRectF(renderer, &target);
        }
        ++counters.batches;
    }

    // The texels of a part of the batch's texture (fractions, y up) as a rectangle of its rows,
    // when they fall on whole texels; false otherwise (a copy would round them).
    bool Texels(glm::vec2 lo, glm::vec2 hi, SDL_Rect& out) const {
        // In a texture of 64 x 32 texels, the part from (0, 0.5) to (0.5, 1) is the upper left
        // quarter and gives x 0, y 0, width 32, height 16.
        const glm::vec2 size = batchTextureSize;
        const float x0 = lo.x * size.x, x1 = hi.x * size.x, top = (1.0f - hi.y) * size.y, bottom = (1.0f - lo.y) * size.y;
        const auto whole = [](float v) { return std::fabs(v - std::round(v)) < 0.01f; };
        if (!whole(x0) || !whole(x1) || !whole(top) || !whole(bottom)) return false;
        out = SDL_Rect{static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(top)),
                       static_cast<int>(std::lround(x1 - x0)), static_cast<int>(std::lround(bottom - top))};
        // A mirrored part has a negative width or height here and is left to the triangles, which
        // can show it.
        return out.w > 0 && out.h > 0;
    }

    // Gives false when the clip leaves nothing to paint.
    bool UseClip(const DrawItem& item) {
        SDL_Rect rect{0, 0, 0, 0};
        if (item.clipped) {
            // The edges are rounded, not the width, so that clips that touch still touch in
            // pixels. A clip from 10.4 to 30.6 becomes 10 to 31, 21 pixels wide.
            const int x0 = static_cast<int>(std::lround(item.clip.x));
            const int x1 = static_cast<int>(std::lround(item.clip.XMax()));
            const int top = static_cast<int>(std::lround(outputHeight - item.clip.YMax()));
            const int bottom = static_cast<int>(std::lround(outputHeight - item.clip.y));
            rect = SDL_Rect{x0, top, x1 - x0, bottom - top};
            if (rect.w <= 0 || rect.h <= 0) return false;
        }
        // An unchanged clip returns before Flush, which lets a batch run on across items.
        if (item.clipped == clipOn && (!clipOn || SDL_RectEquals(&rect, &clipRect))) return true;
        Flush();
        clipOn = item.clipped;
        clipRect = rect;
        SDL_RenderSetClipRect(renderer, clipOn ? &clipRect : nullptr);
        return true;
    }

    SDL_Vertex Vertex(glm::vec2 screen, SDL_Color color, glm::vec2 tex) const {
        // Screen y points up, the renderer's down; so do picture and texture rows.
        return SDL_Vertex{SDL_FPoint{screen.x, outputHeight - screen.y}, color, SDL_FPoint{tex.x, 1.0f - tex.y}};
    }

    // A point of the item's quad given in fractions of it (0, 0 bottom-left), and the same point of
    // the part of its picture it shows.
    static glm::vec2 At(const DrawItem& item, glm::vec2 f) {
        // Built from three corners, so the quad is treated as a parallelogram and corners[2] is
        // not read.
        return item.corners[0] + f.x * (item.corners[3] - item.corners[0]) + f.y * (item.corners[1] - item.corners[0]);
    }
    static glm::vec2 Tex(const DrawItem& item, glm::vec2 f) {
        return {item.uv.x + f.x * item.uv.width, item.uv.y + f.y * item.uv.height};
    }

    // Paints the part lo to hi of the item with the part texLo to texHi of its picture, all in
    // fractions. UseTexture must have been called for the item. Only upright quads that are plain
    // or fall on whole texels are copied; the others add four vertices to the batch.
    void AddQuad(const DrawItem& item, SDL_Color color, glm::vec2 lo, glm::vec2 hi, glm::vec2 texLo, glm::vec2 texHi) {
        if (Upright(item)) {
            SDL_Rect source;
            if (!batchTexture) return Copy(nullptr, color, At(item, lo), At(item, hi), nullptr);
            if (Texels(Tex(item, texLo), Tex(item, texHi), source))
                return Copy(batchTexture, color, At(item, lo), At(item, hi), &source);
        }
        const int base = static_cast<int>(vertices.size());
        vertices.push_back(Vertex(At(item, lo), color, Tex(item, texLo)));
        vertices.push_back(Vertex(At(item, {lo.x, hi.y}), color, Tex(item, {texLo.x, texHi.y})));
        vertices.push_back(Vertex(At(item, hi), color, Tex(item, texHi)));
        vertices.push_back(Vertex(At(item, {hi.x, lo.y}), color, Tex(item, {texHi.x, texLo.y})));
        // Two triangles that share the diagonal from the first corner to the third.
        for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
    }

    void AddNineSlice(const DrawItem& item, SDL_Color color, glm::vec2 pictureSize) {
        // Measured along the sides, so a turned quad keeps the right border widths.
        const float width = glm::length(item.corners[3] - item.corners[0]);
        const float height = glm::length(item.corners[1] - item.corners[0]);
        if (width <= 0.0f || height <= 0.0f) return;
        // The border on the screen; a quad too small for it shrinks it in proportion.
        glm::vec4 b = item.border * item.scale;
        // Borders of 30 and 30 on a quad 40 wide are multiplied by 40/60 and become 20 and 20,
        // which leaves no middle column.
        if (b.x + b.z > width) b *= glm::vec4(width / (b.x + b.z), 1.0f, width / (b.x + b.z), 1.0f);
        if (b.y + b.w > height) b *= glm::vec4(1.0f, height / (b.y + b.w), 1.0f, height / (b.y + b.w));
        const float xs[4] = {0.0f, b.x / width, 1.0f - b.z / width, 1.0f};
        const float ys[4] = {0.0f, b.y / height, 1.0f - b.w / height, 1.0f};
        const auto frac = [](float v, float size) { return size > 0.0f ? std::clamp(v / size, 0.0f, 1.0f) : 0.0f; };
        // The cuts in the picture use the unscaled border: 10 of 100 pixels is always 0.1, however
        // wide that border is on the screen.
        const float us[4] = {0.0f, frac(item.border.x, pictureSize.x), 1.0f - frac(item.border.z, pictureSize.x), 1.0f};
        const float vs[4] = {0.0f, frac(item.border.y, pictureSize.y), 1.0f - frac(item.border.w, pictureSize.y), 1.0f};
        // Nine cells, from the bottom row up. A row or column without extent is skipped, and the
        // middle cells are stretched to fill what the borders leave.
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i)
                if (xs[i + 1] > xs[i] && ys[j + 1] > ys[j])
                    AddQuad(item, color, {xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j]}, {us[i + 1], vs[j + 1]});
    }

    void AddRadial(const DrawItem& item, SDL_Color color) {
        const std::vector<glm::vec2> fan = RadialFan(item.fillMethod, item.fillOrigin, item.fillAmount, item.fillClockwise);
        const int base = static_cast<int>(vertices.size());
        // The same fraction picks the place on the quad and in the picture, so the picture is cut
        // off by the sweep and not squeezed into it.
        for (glm::vec2 f : fan) vertices.push_back(Vertex(At(item, f), color, Tex(item, f)));
        // Each triangle joins the apex to two neighbouring points: a fan of five points gives
        // three.
        for (int i = 1; i + 1 < static_cast<int>(fan.size()); ++i)
            for (int k : {0, i, i + 1}) indices.push_back(base + k);
    }

    // Gives the cached picture or loads it. The texture is null when anything failed, and the
    // caller then paints a plain quad. The reference stays valid while other pictures are added,
    // as an unordered_map does not move its elements.
    const Picture& PictureOf(const std::string& path) {
        if (auto it = pictures.find(path); it != pictures.end()) return it->second;
        // Entered before loading, so each return below leaves a remembered failure.
        Picture& picture = pictures[path];
        const std::optional<std::filesystem::path> file = FindPicture(path);
        if (!file) {
            Log::Warning("Painter: no picture '" + path + "' (.png, .jpg or .jpeg) in the assets; it is painted as a "
                         "plain quad");
            return picture;
        }
        // Decoding takes the picture's whole size in memory and time: its header says it first.
        std::string reason;
        const std::optional<Engine::PictureSize> stated = Engine::ReadPictureSize(*file, reason);
        if (!stated) {
            Log::Error("Painter: the picture '" + file->string() + "' could not be read (" + reason +
                       "); it is painted as a plain quad");
            return picture;
        }
        // Either side above the limit refuses the picture; a side equal to it is accepted.
        if (stated->width > pictureLimit || stated->height > pictureLimit) {
            Log::Error("Painter: the picture '" + file->string() + "' is " + std::to_string(stated->width) + " x " +
                       std::to_string(stated->height) + " pixels, above the limit of " + std::to_string(pictureLimit) +
                       " x " + std::to_string(pictureLimit) + "; it is not decoded and is painted as a plain quad");
            return picture;
        }
        SDL_Surface* surface = IMG_Load(file->string().c_str());
        if (!surface) {
            Log::Error("Painter: the picture '" + file->string() + "' could not be read (" + IMG_GetError() +
                       "); it is painted as a plain quad");
            return picture;
        }
        picture.texture = SDL_CreateTextureFromSurface(renderer, surface);
        picture.size = glm::vec2(static_cast<float>(surface->w), static_cast<float>(surface->h));
        SDL_FreeSurface(surface);
        if (!picture.texture) {
            Log::Error("Painter: the picture '" + path + "' did not become a texture (" + SDL_GetError() + ")");
            return picture;
        }
        // Textures blend by their own mode, not the renderer's draw mode, so transparency has to
        // be turned on for each.
        SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(picture.texture, SDL_ScaleModeLinear);
        ++counters.pictureUploads;
        return picture;
    }

    TTF_Font* FontOf(const std::string& path, int size, FontStyle style) {
        auto key = std::make_tuple(path, size, style);
        if (auto it = fonts.find(key); it != fonts.end()) return it->second;
        // A new entry is null, and this reference fills it once the font opens. A failure is thus
        // kept and not tried again for the same path, size and style.
        TTF_Font*& font = fonts[key];
        // The font library starts with the first text that needs it, so a canvas without text
        // never does.
        if (!TTF_WasInit() && TTF_Init() != 0) {
            Log::Error(std::string("Painter: the font library did not start: ") + TTF_GetError());
            return font;
        }
        if (std::optional<std::filesystem::path> file = Assets::Resolve(path)) {
            font = TTF_OpenFont(file->string().c_str(), size);
            if (font) TTF_SetFontStyle(font, StyleFlags(style));
            else Log::Error("Painter: the font '" + path + "' could not be opened (" + TTF_GetError() + "); its texts are not painted");
        }
        return font;
    }

    TextRun* RunOf(const DrawItem& item, uint64_t frame) {
        // Sizes are rounded to whole points between 1 and 1000: 13.6 shares its font and texture
        // with 14.
        TextKey key{item.font, std::clamp(static_cast<int>(std::lround(item.fontSize)), 1, 1000), item.fontStyle, item.text};
        if (auto it = texts.find(key); it != texts.end()) {
            // Marks the run as in use, which keeps Sweep from dropping it.
            it->second.lastFrame = frame;
            return &it->second;
        }
        // Entered before rendering, so blank and failed texts are remembered without a texture
        // until they are swept.
        TextRun& run = texts[key];
        run.lastFrame = frame;
        TTF_Font* font = FontOf(key.font, key.size, key.style);
        if (!font) return &run;
        // Rendered white; the vertices carry the run's colour.
        SDL_Surface* surface = TTF_RenderUTF8_Blended(font, key.text.c_str(), SDL_Color{255, 255, 255, 255});
        if (!surface) {
            // Blanks alone have no glyphs to render; anything else is worth one line.
            const bool blank = key.text.find_first_not_of(" \t") == std::string::npos;
            if (!blank && !textFailureLogged) {
                // One line for the painter's whole life; a canvas with many such texts would
                // otherwise fill the log.
                textFailureLogged = true;
                Log::Error("Painter: a text could not be rendered (" + std::string(TTF_GetError()) + "): '" + key.text + "'");
            }
            return &run;
        }
        run.texture = SDL_CreateTextureFromSurface(renderer, surface);
        run.size = glm::vec2(static_cast<float>(surface->w), static_cast<float>(surface->h));
        // Kept with the run, so that PaintText can place the baseline without the font.
        run.ascent = static_cast<float>(TTF_FontAscent(font));
        SDL_FreeSurface(surface);
        if (run.texture) {
            SDL_SetTextureBlendMode(run.texture, SDL_BLENDMODE_BLEND);
            ++counters.textUploads;
        }
        return &run;
    }

    void PaintQuad(const DrawItem& item) {
        const SDL_Color color = ToSdl(item.color);
        // An invisible quad returns before its picture is looked up, so it causes no load.
        if (color.a == 0) return;
        SDL_Texture* texture = nullptr;
        glm::vec2 pictureSize(0.0f), texels(0.0f);
        if (!item.sprite.empty()) {
            const Picture& picture = PictureOf(item.sprite);
            texture = picture.texture;
            texels = picture.size;
            // Two sizes are in play: texels is the loaded texture's and serves the copy, while
            // pictureSize is the one the border is measured in. The item's own size is taken only
            // when both its sides are positive.
            pictureSize = item.spriteSize.x > 0.0f && item.spriteSize.y > 0.0f ? item.spriteSize : picture.size;
        }
        // Before the Add functions, which read the batch's texture and size.
        UseTexture(texture, texels);
        // Horizontal and vertical fills are painted as whole quads from the corners and uv the
        // item carries; fillAmount is not applied to them here.
        const bool radial = item.fillMethod != FillMethod::Horizontal && item.fillMethod != FillMethod::Vertical;
        const glm::vec4& border = item.border;
        // Sliced needs a texture and at least one border, and a radial fill an amount below 1;
        // everything else is one quad.
        if (item.imageType == UI::ImageType::Sliced && texture && (border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0))
            AddNineSlice(item, color, pictureSize);
        else if (item.imageType == UI::ImageType::Filled && radial && item.fillAmount < 1.0f)
            AddRadial(item, color);
        else
            AddQuad(item, color, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {1.0f, 1.0f});
    }

    void PaintText(const DrawItem& item, uint64_t frame) {
        const SDL_Color color = ToSdl(item.color);
        if (item.text.empty() || color.a == 0) return;
        TextRun* run = RunOf(item, frame);
        if (!run || !run->texture) return;
        // The texture's baseline lies its font's ascent below its top; whole pixels keep it crisp.
        const float left = std::round(item.rect.x);
        // Example: with the rect's top at 100, a baseline of 20 and an ascent of 15, the texture's
        // top is at 95 and its baseline at 80, which is 20 below the rect's top.
        const float top = std::round(item.rect.YMax() - item.baseline + run->ascent);
        // Copied at the texture's own size from the rect's left edge, so the text is neither
        // scaled nor turned.
        Copy(run->texture, color, {left, top - run->size.y}, {left + run->size.x, top}, nullptr);
    }

    // Lets go of text runs not painted for a while, or, when very many are kept, of every run the
    // last frame did not paint.
    void Sweep(uint64_t frame) {
        // With too many runs, only those painted in this very frame stay. Otherwise a run may go
        // unpainted for kTextFramesKept frames; the test against frame keeps the unsigned
        // subtraction from wrapping during the first ones.
        const uint64_t keptSince = texts.size() > kTextsKeptMax ? frame : (frame > kTextFramesKept ? frame - kTextFramesKept : 0);
        for (auto it = texts.begin(); it != texts.end();) {
            if (it->second.lastFrame < keptSince) {
                if (it->second.texture) SDL_DestroyTexture(it->second.texture);
                // Erasing invalidates the iterator, so the loop goes on from the one returned.
                it = texts.erase(it);
            } else {
                ++it;
            }
        }
    }
};

Painter::Painter(SDL_Renderer* renderer) : impl(std::make_unique<Impl>(renderer, counters)) {}

// Defined here because the unique_ptr needs the complete Impl to destroy it.
Painter::~Painter() = default;

void Painter::Paint(const UI::DrawList& list, bool clear) {
    // The first frame is 1. The number stamps the text runs and times the sweep.
    const uint64_t frame = ++counters.frames;
    SDL_Renderer* renderer = impl->renderer;
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    impl->outputHeight = static_cast<float>(height);
    // The renderer is also used by others between paints, so the recorded clip and the real one
    // are both reset to none.
    impl->clipOn = false;
    SDL_RenderSetClipRect(renderer, nullptr);
    if (clear) {
        const SDL_Color back = ToSdl(background);
        SDL_SetRenderDrawColor(renderer, back.r, back.g, back.b, back.a);
        SDL_RenderClear(renderer);
    }
    // Plain colour quads blend by the renderer's draw mode (textures by their own).
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    // Starts with an empty batch, so a texture destroyed since the last frame is never compared or
    // used.
    impl->batchTexture = nullptr;
    impl->batchTextureSize = glm::vec2(0.0f);
    for (const DrawItem& item : list.items) {
        // An item clipped away entirely is skipped before its picture or text is loaded.
        if (!impl->UseClip(item)) continue;
        if (item.kind == DrawItem::Kind::Quad) impl->PaintQuad(item);
        else impl->PaintText(item, frame);
    }
    // The last batch has no later change to trigger it, and it must go out before the clip is
    // lifted.
    impl->Flush();
    SDL_RenderSetClipRect(renderer, nullptr);
    impl->clipOn = false;
    // Runs after the items, when the runs of this frame carry its number and are kept.
    if (frame % kSweepEvery == 0 || impl->texts.size() > kTextsKeptMax) impl->Sweep(frame);
}

// Zero or less restores the default limit. Pictures already kept, refused ones included, are not
// judged again until the textures are dropped.
void Painter::SetPictureLimit(int side) { impl->pictureLimit = side > 0 ? side : ContentLimits::MaxPictureSide; }

int Painter::PictureLimit() const { return impl->pictureLimit; }

void Painter::DropTextures() { impl->DropTextures(); }

// Counts failed pictures too, since they keep their entry.
size_t Painter::PicturesKept() const { return impl->pictures.size(); }

// Includes runs without a texture, such as blank texts.
size_t Painter::TextsKept() const { return impl->texts.size(); }

} // namespace Engine::Desktop
