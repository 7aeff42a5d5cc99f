/*
 * Keeps the quests in one typed list per kind and presents them to the base collection as a single
 * list. Items joins the lists and Save splits a joined list by class. CreateItem builds a quest
 * from JSON by its type tag, and NewItem prepares the JSON for a further ship quest. Code that
 * replaces the lists also resets the base's caches, so that lookups don't answer from the old
 * contents.
 */
#include "flow/ReferenceQuests.h"

#include "core/text/ExtensionMethodsText.h"
#include "core/files/JsonConversion.h"
#include "data/reference/DesignerPointer.h"
#include "engine/Log.h"

#include <string>

namespace Qorv {

namespace {

// Null entries are skipped, so the joined list may be shorter than the sizes reserved for it.
template <class T>
void Append(ReferenceCollection::ItemList& list, const std::vector<std::shared_ptr<T>>& items) {
    for (const auto& item : items)
        if (item) list.push_back(item);
}

// Puts the quest into the list when it is of that kind; true when it was.
template <class T>
bool Sort(const std::shared_ptr<IReference>& item, std::vector<std::shared_ptr<T>>& items) {
    // A failed cast leaves both the item and the list unchanged, so the caller can try the next
    // kind.
    auto typed = std::dynamic_pointer_cast<T>(item);
    if (!typed) return false;
    items.push_back(std::move(typed));
    return true;
}

} // namespace

ReferenceCollection::ItemList ReferenceQuests::Items() const {
    ItemList list;
    list.reserve(itemsAds.size() + itemsMerge.size() + itemsRating.size() + itemsUnit.size() + itemsLong.size() +
                 itemsRank.size());
    // This order differs from the one in DeclareFields. Saving the result of Items keeps the order
    // within each kind, but not an interleaving of kinds.
    Append(list, itemsAds);
    Append(list, itemsMerge);
    Append(list, itemsRating);
    Append(list, itemsUnit);
    Append(list, itemsLong);
    Append(list, itemsRank);
    return list;
}

// The list is taken by value and shares ownership of its quests, so clearing the members does not
// destroy quests that are about to be sorted back in.
void ReferenceQuests::Save(ItemList list) {
    itemsUnit.clear();
    itemsRating.clear();
    itemsAds.clear();
    itemsMerge.clear();
    itemsLong.clear();
    itemsRank.clear();
    for (const auto& item : list) {
        if (!item) continue;
        // Each kind is its own class, so the class says the list.
        Sort(item, itemsUnit) || Sort(item, itemsRating) || Sort(item, itemsAds) || Sort(item, itemsMerge) ||
            Sort(item, itemsLong) || Sort(item, itemsRank);
    }
    ResetCaches();
}

// The tags must match what each class returns from QuestType. A new kind also needs its own list
// in Items, Save and DeclareFields.
std::shared_ptr<ReferenceQuest> ReferenceQuests::Create(std::string_view questType) {
    if (questType == "quest.unit") return std::make_shared<ReferenceQuestUnit>();
    if (questType == "quest.ads") return std::make_shared<ReferenceQuestAds>();
    if (questType == "quest.merge") return std::make_shared<ReferenceQuestMerge>();
    if (questType == "quest.rating") return std::make_shared<ReferenceQuestRating>();
    if (questType == "quest.long") return std::make_shared<ReferenceQuestLong>();
    if (questType == "quest.rank") return std::make_shared<ReferenceQuestRank>();
    return nullptr;
}

std::shared_ptr<IReference> ReferenceQuests::CreateItem(const Engine::ValueDict* dictionary) {
    const std::string id = ExtensionsBase::Extract<std::string>(dictionary, "id");
    Engine::Log::Info("Create quest: " + id);
    const std::string questType = ExtensionsBase::Extract<std::string>(dictionary, "questType");
    std::shared_ptr<ReferenceQuest> quest = Create(questType);
    if (!quest) {
        Engine::Log::Error(
            ExtensionMethods::Format("Quest '{0}' has the unknown type '{1}': it is left out", id, questType));
        return nullptr;
    }
    // The type has to be known before the fields are read, because Deserealize is virtual and each
    // kind reads its own keys.
    quest->Deserealize(dictionary);
    return quest;
}

std::optional<Engine::ValueDict> ReferenceQuests::NewItem() const {
    std::optional<Engine::ValueDict> dictionary = ReferenceCollection::NewItem();
    if (!dictionary) return std::nullopt;
    // No unit quests give n = 4 and "quests.unit004"; two give 10 and "quests.unit010". The fixed
    // 0 in the prefix stays at three digits: 32 quests give 100 and "quests.unit0100".
    const size_t n = 3 * itemsUnit.size() + 4;
    const std::string number = n < 10 ? "0" + std::to_string(n) : std::to_string(n);
    const std::string id = "quests.unit0" + number;
    dictionary->Set("id", Engine::Value(id));
    dictionary->Set("unitId", Engine::Value("units.ship0" + number));
    dictionary->Set("name", Engine::Value(id + ".name"));
    return dictionary;
}

void ReferenceQuests::DeclareFields(Engine::FieldVisitor& v) {
    ReferenceCollection::DeclareFields(v);
    DeclareListField(v, "itemsUnit", itemsUnit);
    DeclareListField(v, "itemsRating", itemsRating);
    DeclareListField(v, "itemsAds", itemsAds);
    DeclareListField(v, "itemsMerge", itemsMerge);
    DeclareListField(v, "itemsLong", itemsLong);
    DeclareListField(v, "itemsRank", itemsRank);
    // Only reading can replace the lists; a visitor that writes them leaves the caches valid.
    if (v.IsReading()) ResetCaches();
}

} // namespace Qorv
