/*
 * Clicks and sets toggles, alone and in a ToggleGroup, and checks which are on, whether their
 * check marks show and which change events ran in what order. The fixture makes three toggles that
 * belong to no group until Join is called, so a test can first set up the group or try a toggle on
 * its own. The group applies its rule when it starts, so tests call Join and then Step before they
 * look at the states. Change events go to the journal, which is cleared where only later ones
 * matter.
 */
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/ControlsFixture.h"

namespace UiTest {

class ToggleGroupRules : public ControlsFixture {
protected:
    // Three toggles in a row at x = 0, 100, 200 (each 50 x 50, at y 0), each with a check mark,
    // writing "A on" / "A off" when they change.
    ToggleGroupRules() {
        SceneObject* holder = Box(canvas, "Tabs", Rect(0, 0, 1000, 100));
        group = holder->AddComponent<ToggleGroup>();
        const char* names[] = {"A", "B", "C"};
        for (int i = 0; i < 3; ++i) {
            Toggle* t = Control<Toggle>(holder, names[i], Rect(100.0f * static_cast<float>(i), 0, 50, 50));
            SceneObject* check = ImageBox(t->Owner(), std::string(names[i]) + "Check", Rect(10, 10, 30, 30));
            check->GetComponent<Image>()->SetRaycastTarget(false);
            t->SetGraphic(check->GetComponent<Image>());
            // A toggle reports its own name and new state, so the journal shows the order of
            // changes across toggles.
            t->OnValueChanged().AddListener([this, t](bool on) { journal.push_back(t->Owner()->Name() + (on ? " on" : " off")); });
            toggles.push_back(t);
        }
    }
    // Clicks the middle of the 50 x 50 toggle, for example (225, 25) for the third. That point
    // lies within the check mark, which the constructor took out of pointer hits.
    void ClickToggle(int i) { Click({100.0f * static_cast<float>(i) + 25.0f, 25.0f}); }
    std::vector<bool> States() const {
        std::vector<bool> out;
        for (Toggle* t : toggles) out.push_back(t->IsOn());
        return out;
    }
    void Join() {
        for (Toggle* t : toggles) t->SetGroup(group);
    }

    ToggleGroup* group = nullptr;
    std::vector<Toggle*> toggles;
};

TEST_F(ToggleGroupRules, ALoneToggleFlipsOnClickAndShowsItsCheckMarkWhileOn) {
    Step();
    ClickToggle(1);
    EXPECT_EQ(States(), (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(toggles[1]->GetGraphic()->Enabled());
    EXPECT_FALSE(toggles[0]->GetGraphic()->Enabled());
    ClickToggle(1);
    EXPECT_FALSE(toggles[1]->IsOn());
    EXPECT_FALSE(toggles[1]->GetGraphic()->Enabled());
    EXPECT_EQ(journal, (std::vector<std::string>{"B on", "B off"}));
    // The toggle is off at this point, so an accepted click would turn it on.
    toggles[1]->SetInteractable(false);
    ClickToggle(1);
    EXPECT_FALSE(toggles[1]->IsOn());
}

TEST_F(ToggleGroupRules, AGroupStartsWithOneOnAndKeepsOneOnAtATime) {
    Join();
    Step();
    // Nothing was on: the group switched the first one on when it started.
    EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));
    journal.clear();
    ClickToggle(2);
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
    // The others hear their change before the one switched on.
    EXPECT_EQ(journal, (std::vector<std::string>{"A off", "C on"}));
    EXPECT_EQ(group->GetFirstActiveToggle(), toggles[2]);
    // Switching the only one off is refused, silently.
    journal.clear();
    ClickToggle(2);
    // The refusal covers code as well as clicks: both calls try to switch off the only toggle that
    // is on.
    toggles[2]->SetIsOn(false);
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(journal.empty());
}

TEST_F(ToggleGroupRules, AllowingSwitchOffLetsTheLastOneGoOff) {
    // Has to come before the first frame, or the group would switch the first toggle on when it
    // starts.
    group->SetAllowSwitchOff(true);
    Join();
    Step();
    EXPECT_EQ(States(), (std::vector<bool>{false, false, false}));
    ClickToggle(0);
    // This click makes two changes, A off and then B on; the next one turns B off and leaves none
    // on.
    ClickToggle(1);
    ClickToggle(1);
    EXPECT_EQ(States(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(journal, (std::vector<std::string>{"A on", "A off", "B on", "B off"}));
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(ToggleGroupRules, SettingWithoutNotifyRunsNoChangeEvent) {
    Join();
    Step();
    journal.clear();
    // The silence extends to the others: A goes off because of this call and writes nothing
    // either.
    toggles[1]->SetIsOnWithoutNotify(true);
    EXPECT_EQ(States(), (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(toggles[1]->GetGraphic()->Enabled());
    EXPECT_FALSE(toggles[0]->GetGraphic()->Enabled());
    // The group's rule holds without notify too.
    toggles[1]->SetIsOnWithoutNotify(false);
    EXPECT_TRUE(toggles[1]->IsOn());
    // This call gets past the rule that one stays on, and its false argument keeps it silent. The
    // rule itself is still in force afterwards, as the last check shows.
    group->SetAllTogglesOff(false);
    EXPECT_EQ(States(), (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(group->AllowSwitchOff());
}

TEST_F(ToggleGroupRules, AToggleThatJoinsWhileOnSwitchesTheOthersOffAndOneThatLeavesNoLongerCounts) {
    Join();
    Step();
    toggles[2]->SetGroup(nullptr);
    // Outside the group this toggle can be on next to A, and neither affects the other.
    toggles[2]->SetIsOn(true);
    EXPECT_EQ(States(), (std::vector<bool>{true, false, true}));
    journal.clear();
    toggles[2]->SetGroup(group);
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
    // Only A changes on joining; the toggle that joins was already on and reports nothing.
    EXPECT_EQ(journal, (std::vector<std::string>{"A off"}));
    // A deactivated toggle leaves the group: the group holds two, one of them on.
    toggles[2]->Owner()->SetActive(false);
    EXPECT_EQ(group->Toggles().size(), 2u);
    EXPECT_FALSE(group->AnyTogglesOn());
    // Both remaining toggles are off after the third has gone, and this call switches the first of
    // them on.
    group->EnsureValidState();
    EXPECT_TRUE(toggles[0]->IsOn());
}

} // namespace UiTest
