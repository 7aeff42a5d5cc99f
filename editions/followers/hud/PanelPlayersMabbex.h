#pragma once

#include "core/bus/ISubscriber.h"
#include "engine/Connection.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIBase.h"

#include <string>
#include <utility>
#include <vector>

namespace Qorv::MABBEX {

class ItemTopPlayer;
class PlayerMabbex;

/// The round's live ranking: rows of the three first bands and, while the player's band is below
/// third, its own row under a second holder. Every band that announces itself (Message::Connected
/// [band]) is followed; the ranking is drawn again each time a member joins any of them (living
/// before dead, larger first), not at the announcement.
///
/// While fewer than three rows exist (or fewer than three bands are followed) the rows are made
/// anew at each ranking; from then on the three rows stay and change bands. The own row is made
/// once and then shown (for the band of the moment) or hidden.
///
/// Designer fields after UIBase's: "topMembersPlacer", "ownNonTopMemberPlacer".
class PanelPlayersMabbex : public UI::UIBase, public ISubscriber {
public:
    Engine::Ref<Engine::UI::RectTransform> topMembersPlacer;
    Engine::Ref<Engine::UI::RectTransform> ownNonTopMemberPlacer;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, topMembersPlacer);
        QORV_FIELD(v, ownNonTopMemberPlacer);
    }

    std::string Description() const override { return "PanelPlayersMabbex"; }
    /// Renames the object.
    void SetDescription(const std::string& value) override;
    /// Message::Connected [band]: the band is followed (once). Other messages are ignored.
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;
    /// Ranks the followed bands and draws the rows.
    void UpdateTop();

    /// The top rows in the order they were made.
    std::vector<ItemTopPlayer*> TopItems() const;
    /// The own row, or nullptr before it was first needed.
    ItemTopPlayer* OwnMemberItem() const { return ownMemberItem.Get(); }

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    struct Followed {
        Engine::Ref<PlayerMabbex> band;
        Engine::Connection joined;
    };
    std::vector<PlayerMabbex*> Ranked();
    void DrawTop(const std::vector<PlayerMabbex*>& ranked);
    void DrawOwn(const std::vector<PlayerMabbex*>& ranked);

    // The top rows by the team of the band they were made for, in the order made.
    std::vector<std::pair<int, Engine::Ref<ItemTopPlayer>>> topItems;
    std::vector<Followed> players;
    Engine::Ref<ItemTopPlayer> ownMemberItem;
};

} // namespace Qorv::MABBEX
