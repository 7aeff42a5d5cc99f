// The language option in effect: a first start shows the device's language, a pick switches the
// labels at once, cancel takes it back, OK keeps it, and the next start applies the stored pick.

#include "tests/ui/LocalizationFixture.h"
#include "tests/ui/OptionsFixture.h"

#include "core/bus/Message.h"
#include "core/text/SystemLanguage.h"
#include "core/text/DeviceLanguage.h"
#include "data/profile/Saves.h"
#include "ui/localization/Localization.h"
#include "ui/options/OptionLanguage.h"

#include <gtest/gtest.h>

namespace QorvUiTest {

using namespace Qorv;
using L = SystemLanguage;

class OptionLanguageTest : public OptionsTest {
protected:
    // The table is filled while the object is inactive, since activating it makes the service pick
    // its language. The device's language has to be set before that.
    void SetUp() override {
        DeviceLanguage::Set(L::German);
        SceneObject* object = world.CreateObject("Localization");
        object->SetActive(false);
        localization = object->AddComponent<UI::Localization>();
        localization->items = {LocalizationTest::Item("iPlay", {{L::English, "Play"}, {L::French, "Jouer"}, {L::German, "Spielen"}})};
        localization->availableLanguages = {L::English, L::French, L::German};
        object->SetActive(true);
        // The default current value is 0, which would be English; a first start must not apply it
        // over the device's language.
        WriteOption("Language", OptionJson(1, OptionType::Language, OptionsGroupType::Game, 0, 0, 0));
    }
    void TearDown() override { DeviceLanguage::Set(std::nullopt); }

    void StartWithLanguage() {
        // OptionLanguage is added before the Step that starts the options service, so it is there
        // when the options are first applied.
        StartOptions([](UI::Options& service) { service.Owner()->AddComponent<UI::OptionLanguage>(); });
    }

    L Language() const { return localization->language; }

    Engine::Ref<UI::Localization> localization;
};

TEST_F(OptionLanguageTest, PicksAreAppliedCancelledKeptAndStored) {
    StartWithLanguage();
    EXPECT_EQ(Language(), L::German) << "a first start keeps the device's language";
    // The value is an index into the offered languages: English 0, French 1, German 2.
    EXPECT_FLOAT_EQ(options->GetValue(OptionType::Language), 2.0f) << "and the option shows it";

    Send(Message::ToSettings);
    Send(Message::OptionChanged, {0.0f, OptionType::Language});
    EXPECT_EQ(Language(), L::English) << "a pick is seen at once";
    Send(Message::OptionCancel);
    EXPECT_EQ(Language(), L::German) << "cancel takes it back";

    Send(Message::ToSettings);
    Send(Message::OptionChanged, {1.0f, OptionType::Language});
    Send(Message::OptionOk);
    EXPECT_EQ(Language(), L::French);
    // The key contains the option's id, 1, as given in SetUp.
    EXPECT_EQ(Stored("_ItemOption_1_OptionValue"), 1.0f);

    world.DestroyImmediate(options->Owner());
    // Moves away from French, so that finding French again can only come from the stored pick.
    localization->SetSystemLanguage(L::German); // the device's language at the next start
    // Forgets the save parameters held in memory, so the new options service has to read the
    // stored settings.
    Saves::ResetInstance();
    StartWithLanguage();
    EXPECT_EQ(Language(), L::French) << "the stored pick wins over the device";
}

} // namespace QorvUiTest
