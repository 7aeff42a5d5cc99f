#pragma once

#include "data/settings/SettingName.h"
#include "engine/Connection.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

#include <vector>

namespace Qorv {

class DataBonusSummary;
class DataResource;
class DataSlots;

/// The gold counter of the board screen: the player's gold and the income per second of the
/// sailing ships ("<money>/" + the translation of "label_sec").
///
/// A change of the gold first pulses valueTransform (to 1.14 and back, 0.08 s each way); the number
/// follows when the pulse ends. The income text follows the board and the bonus summaries of
/// settingNames. Both texts are redrawn at most once a frame, late in the frame, from the values as
/// they are then: several changes within a frame show as one redraw of the last value, and none is
/// lost. A missing gold record, board or summary service leaves its text as the scene has it.
///
/// Designer fields after UIBase's: "value" (the gold text), "delta" (the income text),
/// "valueTransform" (the object pulsed), "settingNames" (the summaries to follow, [Speed, Earning]).
class PanelGold : public UI::UIBase {
public:
    /// The pulse: scale reached, and seconds each way.
    static constexpr float PulseScale = 1.14f;
    static constexpr float PulseSeconds = 0.08f;

    Engine::Ref<Engine::UI::Text> value;
    Engine::Ref<Engine::UI::Text> delta;
    Engine::Ref<Engine::SceneObject> valueTransform;
    std::vector<SettingName> settingNames{SettingName::Speed, SettingName::Earning};

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, value);
        QORV_FIELD(v, delta);
        QORV_FIELD(v, valueTransform);
        QORV_FIELD(v, settingNames);
    }

    /// Asks for the income text to be redrawn this frame.
    void UpdateEarnings();
    /// Asks for the gold text to be redrawn this frame.
    void UpdateGold();
    /// The gold changed: the pulse, then UpdateGold. Without a tween service, or with the pulsed
    /// object switched off (a pulse would end without a word), UpdateGold at once.
    void OnUpdate();

    /// The summaries followed (those of settingNames the service has).
    std::vector<DataBonusSummary*> Summaries() const;

protected:
    /// Follows the summaries, the board and the gold record, and asks for both texts.
    void OnStarted() override;
    /// The redraws asked for.
    void OnLateFrame() override;

private:
    struct Followed {
        Engine::Ref<DataBonusSummary> summary;
        Engine::Connection changes;
    };

    void DrawEarnings();
    void DrawGold();

    // The summaries, the board and the gold record followed; left when the panel goes.
    std::vector<Followed> summaries;
    Engine::Ref<Qorv::DataSlots> dataSlots;
    Engine::Connection slotsChanges;
    Engine::Ref<DataResource> dataGold;
    Engine::Connection goldChanges;
    bool goldAsked = false;
    bool earningsAsked = false;
};

} // namespace Qorv
