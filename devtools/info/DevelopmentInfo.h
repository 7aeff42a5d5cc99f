#pragma once

#include "core/contracts/IDevelopmentInfo.h"
#include "core/types/PlatformType.h"
#include "core/registry/StaticBehaviour.h"
#include "engine/EnumNames.h"
#include "engine/Fields.h"
#include "engine/Ref.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine::UI {
class Text;
}

namespace Qorv {

/// The figures the development overlay can show.
QORV_ENUM(DevelopmentInfoType, int32_t, None = 0, Version = 1, FPS = 2, Ping = 3, CPUInfo = 4, GPUInfo = 5, Ram = 6)

/// What the machine says about itself, for the overlay. Read from the system on Linux.
struct MachineFigures {
    /// The processor's model, the number of processors and their clock in GHz ("... x8 2.40GHz").
    static std::string Processor();
    /// Heap in use, the process's resident memory and the machine's memory, in whole MiB, joined
    /// with "/".
    static std::string Memory();
    /// The window renderer's name, or "none" without a window.
    static std::string Graphics();
};

/// The development-information service (StaticType::DevelopmentInfo): the build's version texts,
/// the platform's name and kind, and the overlay's figures (frame rate, memory, processor and
/// graphics) written into the overlay texts that are there. In development builds it also shows
/// the chosen figures (`infos`) in a small window over the game; F8 to F11 (as Message::Button,
/// and in development builds also straight from the keyboard) toggle version, frame rate, ping and
/// processor.
class DevelopmentInfo : public StaticBehaviour, public IDevelopmentInfo {
public:
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::DevelopmentInfo; }
    std::string Description() const override;
    bool IsEmpty() const override { return false; }
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    std::string Version() const override { return version; }
    std::string NetVersion() const override { return netVersion; }
    std::string Platform() const override { return "Linux"; }
    Qorv::PlatformType PlatformType() const override;

    const std::vector<DevelopmentInfoType>& Infos() const { return infos; }
    void SetInfos(std::vector<DevelopmentInfoType> value) { infos = std::move(value); }
    /// The overlay lines of the chosen figures, in the order of `infos`.
    std::vector<std::string> OverlayLines() const;
    int TargetFrameRate() const { return targetFrameRate; }
    int64_t FramesAll() const { return framesAll; }

    void DeclareFields(Engine::FieldVisitor& v);

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void Toggle(DevelopmentInfoType type);
    void DrawOverlay();

    mutable Qorv::PlatformType platformType = Qorv::PlatformType::None;
    std::string version = "0.01.00221";
    std::string netVersion = "0.01.00221";
    std::vector<DevelopmentInfoType> infos{DevelopmentInfoType::FPS, DevelopmentInfoType::Version,
                                           DevelopmentInfoType::Ping, DevelopmentInfoType::CPUInfo,
                                           DevelopmentInfoType::GPUInfo};
    Engine::Ref<Engine::UI::Text> textVersion;
    Engine::Ref<Engine::UI::Text> textPing;
    Engine::Ref<Engine::UI::Text> textFPS;
    Engine::Ref<Engine::UI::Text> textCPU;
    Engine::Ref<Engine::UI::Text> textGPU;
    Engine::Ref<Engine::UI::Text> textRAM;
    int targetFrameRate = 60;
    float updateTime = 0.0f;
    float frames = 0.0f;
    float time = 0.0f;
    int64_t framesAll = 0;
    // The figures as last written, for the overlay window.
    std::string fpsText, cpuText, gpuText, ramText;
};

} // namespace Qorv
