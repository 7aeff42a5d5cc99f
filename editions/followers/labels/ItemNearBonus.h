#pragma once

#include "editions/followers/labels/ScreenMarker.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Image.h"

namespace Engine {
class SceneObject;
}

namespace Qorv {
class IGameManager;
}

namespace Qorv::MABBEX {

class PlayerMabbex;

/// The player's pointer to the nearest pick-up bonus: every 2 seconds it asks the round manager
/// for the bonus on the ground nearest to the own band's leader, shows its picture and follows
/// it as a marker does (without a lift). The enabler is shown while a bonus is known; once the
/// bonus is taken the pointer hides until the next search finds another, and it hides for good
/// once its band is gone. Initialize [own band].
///
/// A bonus whose template names no point to aim at is aimed at on its own object.
///
/// Designer fields after the marker's: "image", "enabler".
class ItemNearBonus : public ScreenMarker {
public:
    /// Seconds between two searches.
    static constexpr double SearchInterval = 2.0;

    Engine::Ref<Engine::UI::Image> image;
    Engine::Ref<Engine::SceneObject> enabler;

    void DeclareFields(Engine::FieldVisitor& v) {
        ScreenMarker::DeclareFields(v);
        QORV_FIELD(v, image);
        QORV_FIELD(v, enabler);
    }

    UIItemType ItemType() const override { return UIItemType::ItemNearBonus; }
    /// Takes the band and the round manager and starts the search.
    void Initialize(const MessageParameters& parameters) override;

    /// The bonus object last found, or nullptr.
    Engine::SceneObject* CurrentBonus() const { return currentBonus.Get(); }

protected:
    void OnLateFrame() override;

private:
    static Engine::Routine GetNear(Engine::Ref<ItemNearBonus> self);
    // One search: the nearest bonus, its point and picture, and the enabler. False without a band.
    bool Search();
    void ShowEnabler(bool show);

    Engine::Ref<PlayerMabbex> player;
    Engine::Ref<IGameManager> gameManager;
    Engine::Ref<Engine::SceneObject> currentBonus;
    Engine::Ref<Engine::SceneObject> root;
    Engine::RoutineHandle search;
};

} // namespace Qorv::MABBEX
