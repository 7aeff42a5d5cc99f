/*
 * Compares the generated name tables of Page and UIItemType with fixed totals and with sampled
 * name and number pairs, so that a lost or shifted enumerator fails a test.
 */
#include "core/types/Page.h"
#include "core/types/UIItemType.h"

#include <gtest/gtest.h>

using namespace Qorv;

namespace {

// The name tables are built from the declarations' text: a slip there loses values silently.
TEST(EnumLists, PagesAndItemKindsKeepTheirNumbersAndNames) {
    // The totals catch a loss that the samples below miss, and must be updated when an enumerator
    // is added or removed.
    EXPECT_EQ(Engine::EnumNames<Page>::Count(), 68u);
    EXPECT_EQ(Engine::EnumNames<UIItemType>::Count(), 80u);
    struct Case {
        const char* name;
        int32_t number;
    };
    // The numbers have gaps, such as 17 to 101 between two samples, so a table that numbered names
    // by position would fail.
    for (const Case& c : {Case{"None", 0}, Case{"Base", 2}, Case{"PrivatePolicy", 17}, Case{"Main", 101},
                          Case{"NewResearch", 108}, Case{"WeaponsShop", 201}, Case{"NewIsland", 512}}) {
        auto page = Engine::EnumNames<Page>::Parse(c.name);
        ASSERT_TRUE(page) << c.name;
        EXPECT_EQ(static_cast<int32_t>(*page), c.number) << c.name;
    }
    // 3 lies in a gap, and a number between valid ones must not count as defined.
    EXPECT_FALSE(Engine::EnumNames<Page>::IsDefined(static_cast<Page>(3)));
    for (const Case& c : {Case{"None", -1}, Case{"ItemResource", 102}, Case{"ItemHeader", 127},
                          Case{"ItemPriceViewEarningGreen", 139}, Case{"ItemHidden", 904}}) {
        auto kind = Engine::EnumNames<UIItemType>::Parse(c.name);
        ASSERT_TRUE(kind) << c.name;
        EXPECT_EQ(static_cast<int32_t>(*kind), c.number) << c.name;
    }
    // 302 has two names; its template is found under the first.
    EXPECT_EQ(UIItemTypes::ItemRankView, UIItemType::ItemOfferView);
    EXPECT_EQ(ToString(UIItemTypes::ItemRankView), "ItemOfferView");
}

} // namespace
