#pragma once

#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "editions/shooter/battle/ResultRowBase.h"

namespace Qorv::UI {

/// A player's row of the result table, made with [int place, INetPlayer*]: the escaped nickname,
/// ping, frags, deaths and respawns at 0, the first rank's picture (its sprite, else its icon path),
/// and for the local player the highlighter of its team (red for a team other than 0, else blue);
/// placed at y = -height * place.
///
/// Designer fields after UIBase's: "id", "ping", "login", "frags", "deaths", "respawns", "rank",
/// "higlighterBlue", "higlighterRed".
class ItemTeamPlayer : public ResultRowBase {
public:
    int id = 0;
    Engine::Ref<Engine::UI::Text> ping;
    Engine::Ref<Engine::UI::Text> login;
    Engine::Ref<Engine::UI::Text> frags;
    Engine::Ref<Engine::UI::Text> deaths;
    Engine::Ref<Engine::UI::Text> respawns;
    Engine::Ref<Engine::UI::Image> rank;
    Engine::Ref<Engine::UI::Image> higlighterBlue;
    Engine::Ref<Engine::UI::Image> higlighterRed;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, id);
        QORV_FIELD(v, ping);
        QORV_FIELD(v, login);
        QORV_FIELD(v, frags);
        QORV_FIELD(v, deaths);
        QORV_FIELD(v, respawns);
        QORV_FIELD(v, rank);
        QORV_FIELD(v, higlighterBlue);
        QORV_FIELD(v, higlighterRed);
    }

    void Initialize(const MessageParameters& parameters) override;
    int ID() const override { return id; }
    void SetID(int v) override { id = v; }
    UIItemType ItemType() const override { return UIItemType::ItemTeamPlayer; }
};

} // namespace Qorv::UI
