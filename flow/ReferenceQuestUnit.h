#pragma once

#include "data/reference/ReferenceQuest.h"
#include "engine/Fields.h"
#include "engine/Value.h"
#include "flow/QuestBinding.h"

#include <string>

namespace Qorv {

class IPayer;

/// A quest on the ships of one kind that came onto the board ("quest.unit"): its amount is the
/// OwnNumber of the player's ship record unitId (ReferenceType::Units).
/// Designer field and JSON key after the base's: "unitId".
class ReferenceQuestUnit : public ReferenceQuest {
public:
    std::string QuestType() const override { return "quest.unit"; }
    /// Amount = the ship record's OwnNumber, then the completion test.
    void Check() override;
    /// Follows the ship record's changes, checks once, then the period test.
    void Init(IPayer* payer) override;
    /// With a current grade, the translated name with {0} = the grade's goal and {1} = the designer
    /// level of the ship kind; the untranslated name without one.
    std::string Name() const override;

    const std::string& UnitId() const { return unitId; }
    void SetUnitId(std::string value) { unitId = std::move(value); }

    Engine::ValueDict Serialize() const override;
    void Deserealize(const Engine::ValueDict* dictionary) override;
    void DeclareFields(Engine::FieldVisitor& v);

protected:
    std::string unitId;

private:
    QuestBinding binding;
};

} // namespace Qorv
