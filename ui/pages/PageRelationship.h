#pragma once

#include "core/types/Page.h"
#include "engine/Fields.h"

namespace Qorv::UI {

/// One row of the back-navigation table that the game-state service holds (designer data): going
/// back from currentPage leads to previousPage (Page::None: no way back), in battles or outside
/// them as isBattleRelation says.
///
/// Designer fields: "currentPage" (None), "previousPage" (None), "isBattleRelation" (false).
class PageRelationship {
public:
    PageRelationship() = default;
    PageRelationship(Page currentPage, Page previousPage, bool isBattleRelation)
        : currentPage(currentPage), previousPage(previousPage), isBattleRelation(isBattleRelation) {}

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, currentPage);
        QORV_FIELD(v, previousPage);
        QORV_FIELD(v, isBattleRelation);
    }

    /// The page on which the player goes back.
    Page CurrentPage() const { return currentPage; }
    void SetCurrentPage(Page value) { currentPage = value; }
    /// The page to go back to; Page::None means there is no way back.
    Page PreviousPage() const { return previousPage; }
    void SetPreviousPage(Page value) { previousPage = value; }
    /// True: the row applies while a battle runs; false: outside battles.
    bool IsBattleRelation() const { return isBattleRelation; }

private:
    Page currentPage = Page::None;
    Page previousPage = Page::None;
    bool isBattleRelation = false;
};

} // namespace Qorv::UI
