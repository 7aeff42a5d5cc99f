#pragma once

#include "action/match/shop/ShopEntity.h"
#include "core/bus/SubscriberSender.h"
#include "editions/shooter/hangar/ICloakSet.h"
#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Object.h"

#include <string>
#include <vector>

namespace Qorv {

/// A skin set on a scene object: its shop entities, icon and colour. Designer data only: no screen
/// reads it yet. The entities are designer assets of the entity database, so the set names them by
/// id and finds them there (StaticType::Entities); an id the database does not hold is left out.
///
/// Designer fields: "elements" (shop entity ids), "setsIcon", "setsColor" (white).
class CloakSet : public Engine::Behaviour, public ICloakSet, public SubscriberSender {
public:
    std::vector<int32_t> elements;
    std::string setsIcon;
    Engine::UI::Color setsColor{1.0f};

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, elements);
        QORV_FIELD(v, setsIcon);
        QORV_FIELD(v, setsColor);
    }

    std::string Description() const override { return "[CloakSet] " + Owner()->Name(); }
    void SetDescription(const std::string&) override {}

    std::vector<ShopEntity*> ElementsSet() const override;
    void SetElementsSet(std::vector<ShopEntity*> value) override;
    std::string SetsIcon() const override { return setsIcon; }
    Engine::UI::Color SetsColor() const override { return setsColor; }
};

} // namespace Qorv
