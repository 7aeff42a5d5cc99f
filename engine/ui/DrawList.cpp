/*
 * Searches a built draw list by source object and joins its text runs.
 */
#include "engine/ui/DrawList.h"
#include "engine/ui/DrawItem.h"

namespace Engine::UI {

std::vector<const DrawItem*> DrawList::Of(const SceneObject* object) const {
    std::vector<const DrawItem*> out;
    // Without the null check, a null object would match items whose source is gone.
    for (const DrawItem& item : items)
        if (object && item.source.Get() == object) out.push_back(&item);
    // These pointers lead into items and dangle once that vector reallocates.
    return out;
}

std::string DrawList::AllText() const {
    std::string out;
    for (const DrawItem& item : items) {
        if (item.kind != DrawItem::Kind::Text) continue;
        if (!out.empty()) out += ' ';
        out += item.text;
    }
    return out;
}

} // namespace Engine::UI
