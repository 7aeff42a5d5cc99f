#pragma once

#include "core/bus/ISubscriber.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIBase.h"

#include <map>
#include <string>

namespace Qorv::UI {
class IUIItem;
}

namespace Qorv::MABBEX {

class ItemNearBonus;
class PlayerMabbex;

/// The round's labels: on Message::Connected [band] from the page router it makes a label
/// (ItemContextPlayer) for the band under root, kept by team number, and for the player's own
/// band also the pointer to the nearest bonus (ItemNearBonus); on Message::Disconnected [team]
/// the team's label goes. A band announced again replaces its label, and the own band its
/// pointer: the earlier ones are destroyed, so no label or pointer outlives its round.
///
/// Designer field after UIBase's: "root" (its own object when unset).
class PanelContextPlayers : public UI::UIBase, public ISubscriber {
public:
    Engine::Ref<Engine::UI::RectTransform> root;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, root);
    }

    std::string Description() const override { return "PanelContextPlayers"; }
    void SetDescription(const std::string&) override {}
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    /// The label of a team, or nullptr.
    UI::IUIItem* Label(int team) const;
    /// The own band's pointer, or nullptr.
    ItemNearBonus* Pointer() const { return pointer.Get(); }

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    void Connected(PlayerMabbex* band);
    void Disconnected(int team);

    std::map<int, Engine::Ref<UI::IUIItem>> items;
    Engine::Ref<ItemNearBonus> pointer;
};

} // namespace Qorv::MABBEX
