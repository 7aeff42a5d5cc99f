#pragma once

#include "core/bus/MessageParameters.h"
#include "data/player/DataMember.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/items/IUIItem.h"
#include "ui/pages/Window.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Qorv {
class DataMember;
class DataTop;
}

namespace Qorv::UI {

class ItemTop;

/// The window that celebrates a climb in a leaderboard (its page is designer data): shown with
/// [DataTop, 64-bit places gained], it lists the members and lets the player's row rise by the
/// places gained: rows of made-up rivals are padded below (at most MaxPadded), the player's row
/// drops by the places gained, the list scrolls to the bottom and then up while the player's row
/// stands still and counts the places it passes, until it is back at its own place.
///
/// The rivals' nicks come from the bot dispatcher (StaticType::AIDispatcher); without one, or
/// with an empty list, from fallbackNicks, and without those "Player". The climb always ends: it
/// is skipped for a top without the player's row or with no place gained, and it stops when the
/// list cannot scroll further or after MaxClimbFrames frames.
///
/// Designer fields after Window's: "parent", "scroll", "itemParent", "minSpeed" (0.05),
/// "lerpSpeed" (0.00025), "layoutGroup", "caption", "fallbackNicks".
class WindowPlaceInformer : public Window {
public:
    /// The most made-up rivals padded below the list.
    static constexpr int64_t MaxPadded = 30;
    /// Frames after which the climb ends wherever it stands.
    static constexpr int MaxClimbFrames = 1200;

    Engine::Ref<Engine::SceneObject> parent;
    Engine::Ref<Engine::UI::ScrollRect> scroll;
    Engine::Ref<Engine::SceneObject> itemParent;
    float minSpeed = 0.05f;
    float lerpSpeed = 0.00025f;
    Engine::Ref<Engine::UI::LayoutGroup> layoutGroup;
    Engine::Ref<Engine::UI::Text> caption;
    std::vector<std::string> fallbackNicks;

    void DeclareFields(Engine::FieldVisitor& v) {
        Window::DeclareFields(v);
        QORV_FIELD(v, parent);
        QORV_FIELD(v, scroll);
        QORV_FIELD(v, itemParent);
        QORV_FIELD(v, minSpeed);
        QORV_FIELD(v, lerpSpeed);
        QORV_FIELD(v, layoutGroup);
        QORV_FIELD(v, caption);
        QORV_FIELD(v, fallbackNicks);
    }

    /// "[WindowPlaceInformer] " + the object's name.
    std::string Description() const override;
    /// The base; the top and the places gained from the parameters; the caption (the translated
    /// id of the top); Draw; the top's last place saved.
    void AfterShow(const MessageParameters& parameters) override;
    /// The rows made again, one per member ([member, places gained for the player's own, 0 for
    /// the others]), then the climb.
    void Draw();

    /// Made-up rivals padded for delta places gained: min(MaxPadded, delta), none below 1.
    static int64_t PaddedRows(int64_t delta);
    /// Where the player's row at index drops to among count rows: min(delta + index, count - 1).
    static size_t TargetIndex(int64_t delta, size_t index, size_t count);
    /// A rival below previous: its copy with nick, a score of previous less 1 to 4 (never below
    /// 0), not the player, one place further down.
    static std::unique_ptr<DataMember> MadeUpRival(const DataMember& previous, const std::string& nick);
    /// The nicks rivals are drawn from (see the class).
    std::vector<std::string> Nicks() const;

    const std::vector<Engine::Ref<IUIItem>>& Items() const { return items; }
    DataTop* Top() const { return dataTop.Get(); }
    int64_t Delta() const { return delta; }
    /// True while the climb runs.
    bool Climbing() const { return climb.IsRunning(); }

private:
    static Engine::Routine PlaceAnimation(Engine::Ref<WindowPlaceInformer> self, Engine::Ref<ItemTop> row);
    static float Height(Engine::SceneObject* object);

    Engine::Ref<DataTop> dataTop;
    std::vector<Engine::Ref<IUIItem>> items;
    // The made-up rivals live with the window (the rows hold their members weakly).
    std::vector<std::unique_ptr<DataMember>> rivals;
    int64_t delta = 0;
    Engine::RoutineHandle climb;
};

} // namespace Qorv::UI
