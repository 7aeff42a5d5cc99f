#pragma once

#include "data/reference/ReferenceQuest.h"
#include "engine/Fields.h"
#include "engine/Value.h"
#include "flow/QuestBinding.h"

#include <string>

namespace Qorv {

class IPayer;

/// A quest on a player counter ("quest.long"): its amount is the value of the player's integer
/// record longId (ReferenceType::Longs).
/// Designer field and JSON key after the base's: "longId".
class ReferenceQuestLong : public ReferenceQuest {
public:
    std::string QuestType() const override { return "quest.long"; }
    /// Amount = the counter's value, then the completion test.
    void Check() override;
    /// Follows the counter's changes, checks once, then the period test.
    void Init(IPayer* payer) override;
    /// The name as written.
    std::string Name() const override { return name; }

    const std::string& LongId() const { return longId; }
    void SetLongId(std::string value) { longId = std::move(value); }

    Engine::ValueDict Serialize() const override;
    void Deserealize(const Engine::ValueDict* dictionary) override;
    void DeclareFields(Engine::FieldVisitor& v);

protected:
    std::string longId;

private:
    QuestBinding binding;
};

} // namespace Qorv
