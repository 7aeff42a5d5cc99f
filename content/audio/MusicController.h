#pragma once

#include "content/audio/MusicSetting.h"
#include "content/audio/RecordBinding.h"
#include "core/contracts/IMusic.h"
#include "core/types/Page.h"
#include "core/registry/StaticBehaviour.h"
#include "core/registry/StaticType.h"
#include "data/player/DataBool.h"
#include "engine/EnumNames.h"
#include "engine/Fields.h"
#include "engine/Object.h"
#include "content/AssetFiles.h"

#include <map>
#include <string>
#include <vector>

namespace Qorv {

/// The music service (StaticType::Music): plays background music by placement. Starting a
/// placement fades the one that plays out over 2 seconds and the new one in over 0.5 seconds; the
/// placement that already plays is left alone. Nothing plays until something calls Play.
///
/// It subscribes to the profile service and the UI service when it starts; Message::ProfileLoaded
/// runs Init, which binds the player's music switch ("bools.settings.music"): while it is off every
/// placement's source object is inactive, and turning it on activates them (with play on awake, so
/// they start their clips). A missing record leaves the switch unbound, without a line; an empty
/// "dataBoolId" binds none (the kids' scene mutes through the sound service's mixer settings).
///
/// Designer fields: "settings" (MusicSetting), "dataBoolId".
class MusicController : public StaticBehaviour, public IMusic {
public:
    /// The fade of a placement that makes way for another, and of one that starts.
    static constexpr float StopFadeTime = 2.0f;
    static constexpr float PlayFadeTime = 0.5f;

    std::vector<MusicSetting> settings;
    std::string dataBoolId = "bools.settings.music";

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, settings);
        QORV_FIELD(v, dataBoolId);
    }

    Qorv::StaticType StaticType() const override { return Qorv::StaticType::Music; }
    /// Starts the placement; an unknown one logs "placement '<name>' was not found".
    void Play(const std::string& placement) override;
    /// Binds the music switch (run when the profile has loaded).
    virtual void Init();
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    /// The placement playing, or nullptr.
    const MusicSetting* Current() const;
    /// The bound music switch, or nullptr.
    DataBool* MusicSwitch() const { return data.Get(); }

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    MusicSetting* Find(const std::string& placement);
    void ApplyMusicSwitch();

    // Index into settings of the placement playing, -1 for none.
    int current = -1;
    RecordBinding<DataBool> data;
    bool indexed = false;
    std::map<std::string, size_t, std::less<>> settingsDictionary;
};

} // namespace Qorv
