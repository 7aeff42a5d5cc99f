#pragma once

#include "editions/followers/labels/ScreenMarker.h"
#include "engine/Connection.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace Engine {
class SceneObject;
}

namespace Qorv::MABBEX {

class PlayerMabbex;

/// The label over a band's leader: its nick (shown only while the leader is on screen), its size
/// on a background in the band's colour, its rank icon and an arrow in the band's colour that
/// turns towards a leader off screen. It follows the band's Root, lifted 64 units on the screen,
/// and shows the size again at every change of the band. Initialize [band].
///
/// Designer fields after the marker's: "nick", "count", "pointsBG", "directionalArrow",
/// "rankIcon" (may be absent).
class ItemContextPlayer : public ScreenMarker {
public:
    /// How far above its leader's projected point a label is placed.
    static constexpr float Lift = 64.0f;

    Engine::Ref<Engine::UI::Text> nick;
    Engine::Ref<Engine::UI::Text> count;
    Engine::Ref<Engine::UI::Image> pointsBG;
    Engine::Ref<Engine::UI::Image> directionalArrow;
    Engine::Ref<Engine::UI::Image> rankIcon;

    void DeclareFields(Engine::FieldVisitor& v) {
        ScreenMarker::DeclareFields(v);
        QORV_FIELD(v, nick);
        QORV_FIELD(v, count);
        QORV_FIELD(v, pointsBG);
        QORV_FIELD(v, directionalArrow);
        QORV_FIELD(v, rankIcon);
    }

    UIItemType ItemType() const override { return UIItemType::ItemContextPlayer; }
    void Initialize(const MessageParameters& parameters) override;
    /// The count shows the band's size.
    void UpdateCount();

    PlayerMabbex* Player() const { return player.Get(); }

protected:
    void OnLateFrame() override;

private:
    Engine::Ref<PlayerMabbex> player;
    Engine::Ref<Engine::SceneObject> root;
    Engine::Connection changeWatch;
    // The nick's shown state as last set; switched only when the marker's state changes.
    bool nickShown = true;
    bool nickSet = false;
};

} // namespace Qorv::MABBEX
