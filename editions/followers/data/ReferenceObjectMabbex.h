#pragma once

#include "data/prices/ReferencePriceResource.h"
#include "data/reference/ReferenceSelectableObject.h"
#include "data/requirements/RequirementQuestComplete.h"
#include "editions/followers/data/ObjectGroup.h"
#include "engine/Fields.h"

#include <memory>
#include <string>

namespace Qorv::MABBEX {

/// A skin or leader effect the player can own: what unlocks it, its kind label, its price in the
/// in-game currency and its group.
/// Designer fields after the base's: "requirement", "typeUnit", "price", "objectGroup".
/// JSON keys after the base's: "price" (the price's own form). A price above 0 takes the id
/// "<record id>.price"; a price of 0 keeps the id it was given.
class ReferenceObjectMabbex : public ReferenceSelectableObject {
public:
    ReferenceObjectMabbex();

    /// A price that can be paid: present, with an id and an amount above 0.
    bool CanBuy() const;
    ReferencePriceResource* Price() const { return priceResource.get(); }
    const std::string& TypeUnit() const { return typeUnit; }
    /// The quest level that unlocks the object; an empty quest id counts as met.
    RequirementQuestComplete* Requirement() const { return requirement.get(); }
    MABBEX::ObjectGroup ObjectGroup() const { return objectGroup; }

    void SetTypeUnit(std::string value) { typeUnit = std::move(value); }
    void SetObjectGroup(MABBEX::ObjectGroup value) { objectGroup = value; }

    Engine::ValueDict Serialize() const override;
    void Deserealize(const Engine::ValueDict* dictionary) override;
    void DeclareFields(Engine::FieldVisitor& v);

protected:
    std::shared_ptr<RequirementQuestComplete> requirement;
    std::string typeUnit;
    std::shared_ptr<ReferencePriceResource> priceResource;
    MABBEX::ObjectGroup objectGroup = MABBEX::ObjectGroup::None;

private:
    // The price of a record with an amount is named after the record.
    void NamePrice();
};

} // namespace Qorv::MABBEX
