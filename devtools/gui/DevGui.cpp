#include "devtools/gui/DevGui.h"

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/desktop/DesktopPlatform.h"
#include "engine/platform/IPlatform.h"
#include "engine/platform/Platform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace Qorv {

using Engine::Platform::KeyCode;

namespace {

// The GUI context is one per program; the DevGuis that live share it.
int liveGuis = 0;
ImGuiContext* context = nullptr;

// The font atlas as a texture of the renderer it was made for.
struct FontTexture {
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
};
FontTexture font;

// The GUI's windows shown in the last frame (GUI coordinates: top-left, y down), and the screen
// height they were laid out for: the canvas below takes no press there.
std::vector<ImRect> shownWindows;
float shownHeight = 0.0f;

bool WindowAt(glm::vec2 position) {
    const ImVec2 at(position.x, shownHeight - position.y);
    return std::any_of(shownWindows.begin(), shownWindows.end(), [&at](const ImRect& r) { return r.Contains(at); });
}

void RememberShownWindows() {
    shownWindows.clear();
    shownHeight = ImGui::GetIO().DisplaySize.y;
    for (ImGuiWindow* window : ImGui::GetCurrentContext()->Windows)
        if (window->Active && !window->Hidden && !(window->Flags & ImGuiWindowFlags_ChildWindow))
            shownWindows.push_back(window->Rect());
}

// The keys the GUI's text field and windows read, by the GUI's own key slots.
constexpr std::array<std::pair<ImGuiKey, KeyCode>, 14> kKeys{{
    {ImGuiKey_Tab, KeyCode::Tab},
    {ImGuiKey_LeftArrow, KeyCode::LeftArrow},
    {ImGuiKey_RightArrow, KeyCode::RightArrow},
    {ImGuiKey_UpArrow, KeyCode::UpArrow},
    {ImGuiKey_DownArrow, KeyCode::DownArrow},
    {ImGuiKey_PageUp, KeyCode::PageUp},
    {ImGuiKey_PageDown, KeyCode::PageDown},
    {ImGuiKey_Home, KeyCode::Home},
    {ImGuiKey_End, KeyCode::End},
    {ImGuiKey_Delete, KeyCode::Delete},
    {ImGuiKey_Backspace, KeyCode::Backspace},
    {ImGuiKey_Enter, KeyCode::Return},
    {ImGuiKey_Escape, KeyCode::Escape},
    {ImGuiKey_KeyPadEnter, KeyCode::KeypadEnter},
}};

void CreateContext() {
    context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Nothing is written beside the program.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    for (size_t i = 0; i < kKeys.size(); ++i) io.KeyMap[kKeys[i].first] = static_cast<int>(i);
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    // The atlas is built once; headless it is never uploaded.
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    ImGui::StyleColorsDark();
}

void DestroyContext() {
    // The font texture belongs to its renderer, which frees it; it may be gone already.
    font = {};
    ImGui::DestroyContext(context);
    context = nullptr;
}

// Paints the last GUI frame with the window's renderer: one geometry call per draw command,
// clipped to the command's rectangle.
void Paint(SDL_Renderer* renderer) {
    ImDrawData* data = DevGui::LastFrame();
    if (!data || !renderer || data->CmdListsCount == 0) return;
    ImGuiIO& io = ImGui::GetIO();
    if (font.renderer != renderer || !font.texture) {
        // A texture of another renderer went with it.
        unsigned char* pixels = nullptr;
        int width = 0;
        int height = 0;
        io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
        font.renderer = renderer;
        font.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, width, height);
        if (!font.texture) return;
        SDL_UpdateTexture(font.texture, nullptr, pixels, width * 4);
        SDL_SetTextureBlendMode(font.texture, SDL_BLENDMODE_BLEND);
    }
    SDL_Rect oldClip;
    const SDL_bool clipped = SDL_RenderIsClipEnabled(renderer);
    SDL_RenderGetClipRect(renderer, &oldClip);
    for (int n = 0; n < data->CmdListsCount; ++n) {
        const ImDrawList* list = data->CmdLists[n];
        const ImDrawVert* vertices = list->VtxBuffer.Data;
        const ImDrawIdx* indices = list->IdxBuffer.Data;
        for (const ImDrawCmd& cmd : list->CmdBuffer) {
            if (cmd.UserCallback) continue;
            const SDL_Rect clip{static_cast<int>(cmd.ClipRect.x), static_cast<int>(cmd.ClipRect.y),
                                static_cast<int>(cmd.ClipRect.z - cmd.ClipRect.x),
                                static_cast<int>(cmd.ClipRect.w - cmd.ClipRect.y)};
            if (clip.w <= 0 || clip.h <= 0) continue;
            SDL_RenderSetClipRect(renderer, &clip);
            const ImDrawVert* first = vertices + cmd.VtxOffset;
            SDL_RenderGeometryRaw(renderer, font.texture, &first->pos.x, sizeof(ImDrawVert),
                                  reinterpret_cast<const SDL_Color*>(&first->col), sizeof(ImDrawVert), &first->uv.x,
                                  sizeof(ImDrawVert), list->VtxBuffer.Size - static_cast<int>(cmd.VtxOffset),
                                  indices + cmd.IdxOffset, static_cast<int>(cmd.ElemCount), sizeof(ImDrawIdx));
        }
    }
    SDL_RenderSetClipRect(renderer, clipped ? &oldClip : nullptr);
}

} // namespace

DevGui::~DevGui() = default;

DevGui& DevGui::On(Engine::SceneObject& object) {
    if (DevGui* gui = object.GetComponent<DevGui>()) return *gui;
    return *object.AddComponent<DevGui>();
}

void DevGui::AddPass(const void* owner, Pass pass) { passes.push_back(Entry{owner, std::move(pass)}); }

void DevGui::RemovePasses(const void* owner) {
    std::erase_if(passes, [owner](const Entry& e) { return e.owner == owner; });
}

ImDrawData* DevGui::LastFrame() {
    if (!context) return nullptr;
    ImDrawData* data = ImGui::GetDrawData();
    return data && data->Valid ? data : nullptr;
}

bool DevGui::TakesPointerAt(glm::vec2 position) { return WindowAt(position); }

void DevGui::OnCreated() {
    if (liveGuis++ == 0) {
        CreateContext();
        Engine::UI::EventSystem::SetPointerClaim(WindowAt);
    }
}

void DevGui::OnDestroyed() {
    if (painterInstalled)
        if (auto* window = dynamic_cast<Engine::Desktop::DesktopPlatform*>(&Engine::Platform::Platform::Current()))
            window->SetOverlay({});
    if (--liveGuis == 0) {
        Engine::UI::EventSystem::SetPointerClaim({});
        shownWindows.clear();
        DestroyContext();
    }
}

void DevGui::InstallPainter() {
    if (painterInstalled) return;
    if (auto* window = dynamic_cast<Engine::Desktop::DesktopPlatform*>(&Engine::Platform::Platform::Current())) {
        window->SetOverlay(Paint);
        painterInstalled = true;
    }
}

void DevGui::FeedInput() {
    ImGuiIO& io = ImGui::GetIO();
    Engine::Platform::IPlatform& platform = Engine::Platform::Platform::Current();
    const Engine::Platform::FrameInput& input = platform.Input();
    const float width = static_cast<float>(std::max(1, platform.Screen().Width()));
    const float height = static_cast<float>(std::max(1, platform.Screen().Height()));
    io.DisplaySize = ImVec2(width, height);
    const double step = Engine::Time::UnscaledDeltaTime();
    io.DeltaTime = step > 0.0 ? static_cast<float>(step) : 1.0f / 60.0f;
    // The platform's pointer is bottom-left, y up; the GUI's top-left, y down.
    const glm::vec2 pointer = input.PointerPosition();
    io.MousePos = ImVec2(pointer.x, height - pointer.y);
    io.MouseDown[0] = input.MouseHeld(Engine::UI::PointerButton::Left);
    io.MouseDown[1] = input.MouseHeld(Engine::UI::PointerButton::Right);
    for (size_t i = 0; i < kKeys.size(); ++i) io.KeysDown[i] = input.GetKey(kKeys[i].second);
    io.KeyCtrl = input.GetKey(KeyCode::LeftControl) || input.GetKey(KeyCode::RightControl);
    io.KeyShift = input.GetKey(KeyCode::LeftShift) || input.GetKey(KeyCode::RightShift);
    io.KeyAlt = input.GetKey(KeyCode::LeftAlt) || input.GetKey(KeyCode::RightAlt);
    // Typed text without the editing characters the platform puts in it (the keys carry those).
    std::string typed;
    for (char c : input.TypedText())
        if (c != '\b' && c != '\n' && c != '\r' && swallowed.find(c) == std::string::npos) typed.push_back(c);
    if (!typed.empty()) io.AddInputCharactersUTF8(typed.c_str());
}

void DevGui::OnLateFrame() {
    if (!context) return;
    InstallPainter();
    FeedInput();
    ImGui::NewFrame();
    // A pass may add or remove passes: walk a copy.
    const std::vector<Entry> now = passes;
    for (const Entry& entry : now) {
        const bool stillThere = std::any_of(passes.begin(), passes.end(),
                                            [&entry](const Entry& e) { return e.owner == entry.owner; });
        if (stillThere && entry.pass) entry.pass();
    }
    ImGui::Render();
    RememberShownWindows();
    ++frames;
}

} // namespace Qorv
