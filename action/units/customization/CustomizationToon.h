#pragma once

#include "action/units/customization/CustomizationSlot.h"
#include "core/bus/ISubscriber.h"
#include "core/components/SceneBehaviourBase.h"
#include "data/contracts/CustomizeType.h"
#include "engine/Fields.h"
#include "engine/Ref.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Material;
class Texture;
}

namespace Qorv {

/// Dresses a toon unit model: its root's direct children are alternative body parts, grouped into
/// slots by the slot kind's name in theirs (case ignored; a child naming two kinds is in both),
/// one shown a slot; and one skin texture, shared by every skinned material of the model, from a
/// list. The player's own unit shows its stored choices and stores its changes (the skin under
/// SaveKey::Skin); a bot gets random ones and stores nothing. When built it hands its slots to the
/// UI (Message::ItemsInited) for the equipment screen; Message::NextSkin [int] steps the skin.
class CustomizationToon : public SceneBehaviourBase, public virtual ISubscriber {
public:
    /// "[CustomizationToon] " + the object's name.
    std::string Description() const override;
    void SetDescription(const std::string& value) override;
    /// NextSkin [int direction]: NextSkin(direction).
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    /// Keeps the own-unit flag, appends the skins and shows the stored skin (0 when the stored one
    /// is not in the list).
    void SetValues(const std::vector<std::shared_ptr<Engine::Texture>>& textures, bool mine);
    /// Puts the skin on every material of the model; tells the UI (Message::SkinSet [texture]);
    /// stores the index for the own unit. Without skins, or with an index out of the list, an error
    /// line and nothing else.
    void SetSkin(int index);
    /// Steps the skin cycle (which starts at -1 whatever SetValues showed) and wraps at both ends.
    void NextSkin(int direction);
    /// Builds the slots from the root's children (see the class), loads or draws each slot's
    /// item, draws a bot's skin and hands the slots to the UI.
    void Init();

    bool Inited() const { return !slots.empty(); }
    const std::vector<std::unique_ptr<CustomizationSlot>>& Slots() const { return slots; }
    std::map<CustomizeType, CustomizationSlot*>& DictionarySlots() { return dictionarySlots; }
    /// The materials of every skinned mesh renderer among the root and its descendants, inactive
    /// ones included (their own instances), gathered at first use.
    const std::vector<std::shared_ptr<Engine::Material>>& Materials();
    int CurrentSkin() const { return currentSkin; }
    bool IsMine() const { return isMine; }

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, root);
        QORV_FIELD(v, customizationParameters);
    }

    /// Designer fields: the parent of the alternatives (the own object when unset) and the slot
    /// kinds in order.
    Engine::Ref<Engine::SceneObject> root;
    std::vector<CustomizeType> customizationParameters{CustomizeType::Head, CustomizeType::Body, CustomizeType::Extra,
                                                       CustomizeType::Legs};

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    Engine::SceneObject* Root();

    std::vector<std::unique_ptr<CustomizationSlot>> slots;
    std::map<CustomizeType, CustomizationSlot*> dictionarySlots;
    // Empty until SetValues hands a list over: "no list" and "an empty list" are told apart.
    std::unique_ptr<std::vector<std::shared_ptr<Engine::Texture>>> skins;
    bool isMine = false;
    int currentSkin = -1;
    std::vector<std::shared_ptr<Engine::Material>> materials;
    bool materialsRead = false;
};

} // namespace Qorv
