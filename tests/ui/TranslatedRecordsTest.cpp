// Texts of designer records shown to the player go through the localization service once it is
// registered: prices, and requirements show the chosen language, and an unknown key
// (or no service at all) shows the key as written.

#include "data/prices/ReferencePriceResource.h"
#include "data/requirements/RequirementTimeResource.h"
#include "tests/ui/LocalizationFixture.h"

#include <gtest/gtest.h>

namespace LocalizationTest {
namespace {

class TranslatedRecords : public LocalizationFixture {};

TEST_F(TranslatedRecords, RecordTextsShowTheChosenLanguageOrTheKey) {
    ReferencePriceResource price;
    price.SetTextRight("label_free");
    RequirementTimeResource requirement;
    requirement.SetLabel("label_wait");

    // No service yet: the keys as written.
    EXPECT_EQ(price.TextRight(), "label_free");
    EXPECT_EQ(requirement.Text(nullptr), "label_wait");

    MakeService({Item("label_free", {{SystemLanguage::English, "Free"}, {SystemLanguage::German, "Gratis"}}),
                 Item("label_wait", {{SystemLanguage::English, "Wait"}})},
                {SystemLanguage::English, SystemLanguage::German}, SystemLanguage::German);
    EXPECT_EQ(price.TextRight(), "Gratis");
    // No German text: the English one.
    EXPECT_EQ(requirement.Text(nullptr), "Wait");
    price.SetTextRight("quests.unknown");
    EXPECT_EQ(price.TextRight(), "quests.unknown");
}

} // namespace
} // namespace LocalizationTest
