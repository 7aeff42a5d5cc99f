/*
 * Gathers figures about the build, machine and frame rate, and shows them in scene texts and, in
 * development builds, in a small GUI window. Processor and graphics are read once at start,
 * whereas memory and frame rate are refreshed from OnFrame into cached strings. OverlayLines turns
 * the chosen entries of `infos` into text from those caches, and DrawOverlay prints it when DevGui
 * runs the pass registered in OnCreated. Keyboard and button messages both end in Toggle, which
 * edits `infos`, so a change shows the next time the overlay is drawn.
 */
#include "devtools/info/DevelopmentInfo.h"

#include "core/types/ButtonKey.h"
#include "core/types/ButtonMode.h"
#include "core/registry/ExtensionsBase.h"
#include "core/bus/ButtonMessage.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/desktop/DesktopPlatform.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformKind.h"
#include "engine/platform/IPlatform.h"
#include "engine/ui/Text.h"

#if defined(QORV_DEVELOPMENT_BUILD)
#include "devtools/gui/DevGui.h"
#include <imgui.h>
#endif

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

namespace Qorv {

namespace {

constexpr double kMiB = 1024.0 * 1024.0;

std::string Trim(std::string text) {
    const size_t first = text.find_first_not_of(" \t");
    const size_t last = text.find_last_not_of(" \t\r\n");
    // Blank text has no first character to keep, and the test avoids calling substr with npos,
    // which would throw.
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

// The value of the first "<key> : value" line of /proc/cpuinfo.
std::string CpuInfo(const std::string& key) {
    // If the file cannot be opened the loop does not run and the result is empty, which Processor
    // treats as an unknown value.
    std::ifstream in("/proc/cpuinfo");
    for (std::string line; std::getline(in, line);) {
        const size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        // The name is padded before the colon, so it is trimmed before the exact comparison. The
        // value is cut after the first colon, so later colons stay in it.
        if (Trim(line.substr(0, colon)) == key) return Trim(line.substr(colon + 1));
    }
    return {};
}

std::string TwoDecimals(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

} // namespace

std::string MachineFigures::Processor() {
    std::string model = CpuInfo("model name");
    if (model.empty()) model = "unknown processor";
    // hardware_concurrency may return 0 when the count is not known; the text then says x1.
    const unsigned count = std::max(1u, std::thread::hardware_concurrency());
    std::string text = model + " x" + std::to_string(count);
    // The clock as the system reports it, in MHz, shown in GHz.
    const std::string mhz = CpuInfo("cpu MHz");
    if (!mhz.empty()) {
        // stod throws on text that is not a number; the clock is then left out and the rest of the
        // line stays. For example, "2400.000" becomes " 2.40GHz".
        try {
            text += " " + TwoDecimals(std::stod(mhz) / 1000.0) + "GHz";
        } catch (...) {
        }
    }
    return text;
}

// Three sources with different units are brought to bytes before the division: the heap figure is
// already in bytes, the other two are counts of pages. With 4096-byte pages, 2560 resident pages
// are 10485760 bytes, shown as 10. Fractions of a MiB are cut off, not rounded.
std::string MachineFigures::Memory() {
    const struct mallinfo2 heap = mallinfo2();
    const long page = sysconf(_SC_PAGESIZE);
    long resident = 0;
    {
        std::ifstream statm("/proc/self/statm");
        long size = 0;
        // The second number of statm is the resident page count; the first is read just to reach
        // it. It stays 0 if the file cannot be read.
        statm >> size >> resident;
    }
    const long pages = sysconf(_SC_PHYS_PAGES);
    const auto mib = [](double bytes) { return std::to_string(static_cast<long long>(bytes / kMiB)); };
    return mib(static_cast<double>(heap.uordblks)) + "/" + mib(static_cast<double>(resident) * static_cast<double>(page)) +
           "/" + mib(static_cast<double>(pages) * static_cast<double>(page));
}

std::string MachineFigures::Graphics() {
    // The pointer form of dynamic_cast gives null for another kind of platform, which leads to
    // "none".
    if (auto* window = dynamic_cast<Engine::Desktop::DesktopPlatform*>(&Engine::Platform::Platform::Current()))
        return window->RendererName();
    return "none";
}

std::string DevelopmentInfo::Description() const {
    return "[DevelopmentInfo] " + (Owner() ? Owner()->Name() : std::string());
}

void DevelopmentInfo::DeclareFields(Engine::FieldVisitor& v) {
    QORV_FIELD(v, platformType);
    QORV_FIELD(v, version);
    QORV_FIELD(v, netVersion);
    QORV_FIELD(v, infos);
    QORV_FIELD(v, textVersion);
    QORV_FIELD(v, textPing);
    QORV_FIELD(v, textFPS);
    QORV_FIELD(v, textCPU);
    QORV_FIELD(v, textGPU);
    QORV_FIELD(v, textRAM);
    QORV_FIELD(v, targetFrameRate);
    QORV_FIELD(v, updateTime);
}

// Worked out at the first call and kept in the mutable member. A value other than None that was
// set through the fields takes precedence over detection.
Qorv::PlatformType DevelopmentInfo::PlatformType() const {
    // A desktop program; a phone back end says so through the platform's kind.
    if (platformType == Qorv::PlatformType::None)
        platformType = Engine::Platform::Platform::Current().Kind() == Engine::Platform::PlatformKind::Mobile
                           ? Qorv::PlatformType::Mobile
                           : Qorv::PlatformType::Standalone;
    return platformType;
}

void DevelopmentInfo::OnCreated() {
    StaticBehaviour::OnCreated();
#if defined(QORV_DEVELOPMENT_BUILD)
    // The pass captures a bare `this`, so it must be removed before this object goes; `this` is
    // also the owner key that RemovePasses looks for.
    if (Owner()) DevGui::On(*Owner()).AddPass(this, [this] { DrawOverlay(); });
#endif
}

void DevelopmentInfo::OnDestroyed() {
#if defined(QORV_DEVELOPMENT_BUILD)
    // Looks the DevGui up with GetComponent instead of DevGui::On, which would add a new one
    // during teardown.
    if (Owner())
        if (DevGui* gui = Owner()->GetComponent<DevGui>()) gui->RemovePasses(this);
#endif
    StaticBehaviour::OnDestroyed();
}

void DevelopmentInfo::OnStarted() {
    cpuText = MachineFigures::Processor();
    gpuText = MachineFigures::Graphics();
    if (textCPU) textCPU->SetText(cpuText);
    if (textGPU) textGPU->SetText(gpuText);
    if (textVersion) textVersion->SetText(version);
}

void DevelopmentInfo::OnFrame() {
#if defined(QORV_DEVELOPMENT_BUILD)
    // The function keys of the keyboard, as the input service would send them.
    using Engine::Platform::KeyCode;
    const Engine::Platform::FrameInput& keys = Engine::Platform::Platform::Current().Input();
    if (keys.GetKeyDown(KeyCode::F8)) Toggle(DevelopmentInfoType::Version);
    if (keys.GetKeyDown(KeyCode::F9)) Toggle(DevelopmentInfoType::FPS);
    if (keys.GetKeyDown(KeyCode::F10)) Toggle(DevelopmentInfoType::Ping);
    if (keys.GetKeyDown(KeyCode::F11)) Toggle(DevelopmentInfoType::CPUInfo);
#endif
    // The reset comes before this frame is counted, so the new averaging window starts with the
    // current frame and is not empty.
    if (time >= 1.0f) {
        frames = 0.0f;
        time = 0.0f;
    }
    time += static_cast<float>(Engine::Time::UnscaledDeltaTime());
    frames += 1.0f;
    framesAll += 1;
    if (textRAM) {
        ramText = MachineFigures::Memory();
        textRAM->SetText(ramText);
    }
    // Written every 20th frame as the average since the last reset: 20 frames in 0.5 s give
    // "40.00". The time test avoids dividing by zero when no time has passed. The text is kept
    // even without a scene label, because the overlay reads it.
    if (framesAll % 20 == 0 && time > 0.0f) {
        fpsText = TwoDecimals(frames / time);
        if (textFPS) textFPS->SetText(fpsText);
    }
}

// A figure switched back on goes to the end of `infos`, so its line moves to the bottom of the
// overlay.
void DevelopmentInfo::Toggle(DevelopmentInfoType type) {
    const auto found = std::find(infos.begin(), infos.end(), type);
    if (found != infos.end()) infos.erase(found);
    else infos.push_back(type);
}

void DevelopmentInfo::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    if (message != Qorv::Message::Button) return;
    const auto [key, mode] = ButtonMessage::Read(parameters);
    // Reacting just to Down keeps the release of the same key from undoing the toggle.
    if (mode != ButtonMode::Down) return;
    switch (key) {
    case ButtonKey::F8: Toggle(DevelopmentInfoType::Version); break;
    case ButtonKey::F9: Toggle(DevelopmentInfoType::FPS); break;
    case ButtonKey::F10: Toggle(DevelopmentInfoType::Ping); break;
    case ButtonKey::F11: Toggle(DevelopmentInfoType::CPUInfo); break;
    default: break;
    }
}

std::vector<std::string> DevelopmentInfo::OverlayLines() const {
    std::vector<std::string> lines;
    for (DevelopmentInfoType type : infos) {
        switch (type) {
        case DevelopmentInfoType::Version: lines.push_back("Version " + version); break;
        case DevelopmentInfoType::FPS: lines.push_back("FPS " + (fpsText.empty() ? std::string("-") : fpsText)); break;
        case DevelopmentInfoType::CPUInfo: lines.push_back(cpuText); break;
        case DevelopmentInfoType::GPUInfo: lines.push_back(gpuText); break;
        case DevelopmentInfoType::Ram:
            // The cache is filled in OnFrame only when a RAM label exists; without one, memory is
            // read afresh at each call.
            lines.push_back("RAM " + (ramText.empty() ? MachineFigures::Memory() : ramText) + " MiB");
            break;
        // There is no network match to measure a ping against.
        case DevelopmentInfoType::Ping:
        // Ping can be in `infos` and be toggled, yet it adds no line.
        case DevelopmentInfoType::None: break;
        }
    }
    return lines;
}

// Must run as a DevGui pass, between the GUI's NewFrame and Render. With no lines it returns
// before opening a window.
void DevelopmentInfo::DrawOverlay() {
#if defined(QORV_DEVELOPMENT_BUILD)
    const std::vector<std::string> lines = OverlayLines();
    if (lines.empty()) return;
    Engine::Platform::IPlatform& platform = Engine::Platform::Platform::Current();
    const float width = static_cast<float>(std::max(1, platform.Screen().Width()));
    const float height = static_cast<float>(std::max(1, platform.Screen().Height()));
    // The pivot (1, 1) places the window's bottom-right corner, 5 pixels in from the screen's: on
    // 1920 x 1080 it sits at (1915, 1075), and the window grows up and to the left as lines are
    // added.
    ImGui::SetNextWindowPos(ImVec2(width - 5.0f, height - 5.0f), ImGuiCond_Always, ImVec2(1.0f, 1.0f));
    ImGui::SetNextWindowBgAlpha(0.55f);
    constexpr ImGuiWindowFlags kOverlay = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize |
                                          ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing |
                                          ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoInputs;
    if (ImGui::Begin("Development", nullptr, kOverlay))
        for (const std::string& line : lines) ImGui::TextUnformatted(line.c_str());
    // ImGui needs End after every Begin, even when Begin returned false, so it stays outside the
    // condition.
    ImGui::End();
#endif
}

} // namespace Qorv
