#pragma once

#include "data/reference/ReferenceCollection.h"
#include "engine/Fields.h"
#include "engine/Value.h"
#include "flow/ReferenceQuestAds.h"
#include "flow/ReferenceQuestLong.h"
#include "flow/ReferenceQuestMerge.h"
#include "flow/ReferenceQuestRank.h"
#include "flow/ReferenceQuestRating.h"
#include "flow/ReferenceQuestUnit.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace Qorv {

class ReferenceQuest;

/// The designer quests (ReferenceType::Quests), kept in one list per kind. A record's kind is
/// named by its "questType": "quest.unit", "quest.ads", "quest.merge", "quest.rating",
/// "quest.long", "quest.rank".
/// Designer fields: the base's, then "itemsUnit", "itemsRating", "itemsAds", "itemsMerge",
/// "itemsLong", "itemsRank". Fully initialised: the player gets a record of every quest.
class ReferenceQuests : public ReferenceCollection {
public:
    /// A new list: the ads, merge, rating, unit, long and rank quests, in this order.
    ItemList Items() const override;
    /// Empties the six lists, then puts each quest into the list of its kind (anything else is
    /// dropped).
    void Save(ItemList list) override;
    /// Logs "Create quest: " + the "id", then the quest of the "questType" read from the
    /// dictionary; nullptr (logged) for another type.
    std::shared_ptr<IReference> CreateItem(const Engine::ValueDict* dictionary) override;
    /// The JSON of the last quest as a new ship quest: "id" "quests.unit0" + n, "unitId"
    /// "units.ship0" + n and "name" the id + ".name", n = 3 x the unit quests + 4 in two digits
    /// or more ("04"); nullopt without quests.
    std::optional<Engine::ValueDict> NewItem() const override;

    /// A new empty quest of the type tag; nullptr for a tag that names no kind.
    static std::shared_ptr<ReferenceQuest> Create(std::string_view questType);

    const std::vector<std::shared_ptr<ReferenceQuestUnit>>& ItemsUnit() const { return itemsUnit; }
    const std::vector<std::shared_ptr<ReferenceQuestRating>>& ItemsRating() const { return itemsRating; }
    const std::vector<std::shared_ptr<ReferenceQuestAds>>& ItemsAds() const { return itemsAds; }
    const std::vector<std::shared_ptr<ReferenceQuestMerge>>& ItemsMerge() const { return itemsMerge; }
    const std::vector<std::shared_ptr<ReferenceQuestLong>>& ItemsLong() const { return itemsLong; }
    const std::vector<std::shared_ptr<ReferenceQuestRank>>& ItemsRank() const { return itemsRank; }

    void DeclareFields(Engine::FieldVisitor& v);

protected:
    std::vector<std::shared_ptr<ReferenceQuestUnit>> itemsUnit;
    std::vector<std::shared_ptr<ReferenceQuestRating>> itemsRating;
    std::vector<std::shared_ptr<ReferenceQuestAds>> itemsAds;
    std::vector<std::shared_ptr<ReferenceQuestMerge>> itemsMerge;
    std::vector<std::shared_ptr<ReferenceQuestLong>> itemsLong;
    std::vector<std::shared_ptr<ReferenceQuestRank>> itemsRank;
};

} // namespace Qorv
