/*
 * Finds a bonus summary by setting name through a map that is built on the first request and
 * dropped whenever the list changes.
 */
#include "editions/idle_merge/SummaryInfoTessarks.h"

#include "core/text/ExtensionMethodsText.h"
#include "data/reference/DesignerPointer.h"
#include "engine/Log.h"

namespace Qorv {

DataBonusSummary* SummaryInfoTessarks::GetSummary(SettingName settingName) {
    // The optional tells "not built" from "built but empty", so an empty list is not walked again
    // on each call.
    if (!dictionary) {
        dictionary.emplace();
        for (const auto& item : summary) {
            if (!item) continue;
            item->Init();
            (*dictionary)[item->SettingName()] = item.get();
        }
    }
    auto found = dictionary->find(settingName);
    if (found == dictionary->end()) {
        Engine::Log::Error(ExtensionMethods::Format("Summary '{0}' was not found!", settingName), this);
        return nullptr;
    }
    return found->second;
}

void SummaryInfoTessarks::SetSummary(std::vector<std::shared_ptr<DataBonusSummary>> list) {
    summary = std::move(list);
    dictionary.reset();
}

void SummaryInfoTessarks::DeclareFields(Engine::FieldVisitor& v) {
    DeclareListField(v, "summary", summary);
    // The map holds raw pointers into the old list, so reading a new one must discard it; writing
    // leaves it alone.
    if (v.IsReading()) dictionary.reset();
}

} // namespace Qorv
