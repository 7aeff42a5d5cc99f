/*
 * Checks that a control's settings survive being written to a dictionary of values and read back.
 * RoundTrip takes the source through a writing visitor, creates a second component by its
 * registered name, fills that one from the same dictionary and puts it on an object under the
 * canvas. The test then changes one control after another and compares the copy's getters with
 * what was set. All of it needs the types to be registered, which the fixture's constructor does
 * before the test body runs.
 */
#include "engine/ui/Dropdown.h"
#include "engine/ui/DropdownOption.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PersistentCall.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/ControlsFixture.h"

namespace UiTest {

using Engine::ComponentRegistry;
using Engine::FieldVisitor;
using Engine::ValueDict;

class ControlFields : public ControlsFixture {
protected:
    // Writes the component's fields and reads them into a fresh one of the same registered name.
    template <class T>
    T* RoundTrip(T& source) {
        ValueDict written;
        FieldVisitor writer(written);
        EXPECT_TRUE(ComponentRegistry::VisitFields(source, writer));
        // NameOf is dereferenced at once, so the source's type must be registered.
        auto fresh = ComponentRegistry::Create(*ComponentRegistry::NameOf(source));
        FieldVisitor::ReadState state;
        FieldVisitor reader(written, state);
        ComponentRegistry::VisitFields(*fresh, reader);
        // The error count is read after this call, so that errors it records are included.
        reader.ReportUnknownKeys();
        EXPECT_EQ(state.errors, 0u);
        SceneObject* o = CreateUIObject(world, "Copy", canvas);
        // The new object takes over the component, so the pointer handed back doesn't own it. It
        // is null if the registry made another type than T.
        return dynamic_cast<T*>(o->AddComponent(std::move(fresh)));
    }
};

TEST_F(ControlFields, EveryControlReadsBackTheFieldsItWrites) {
    for (const char* name : {"Selectable", "Button", "Toggle", "ToggleGroup", "Slider", "Dropdown", "InputField",
                             "ScrollRect"})
        EXPECT_TRUE(ComponentRegistry::IsRegistered(name)) << name;

    Slider* slider = Control<Slider>(canvas, "Slider", Rect(0, 0, 100, 20));
    // The maximum goes up before the value is set, so 3 is already below it.
    slider->SetMaxValue(10.0f);
    slider->SetWholeNumbers(true);
    slider->SetValue(3.0f);
    slider->SetDirection(SliderDirection::TopToBottom);
    Slider* sliderCopy = RoundTrip(*slider);
    EXPECT_EQ(sliderCopy->Value(), 3.0f);
    EXPECT_EQ(sliderCopy->Direction(), SliderDirection::TopToBottom);

    Dropdown* dropdown = Control<Dropdown>(canvas, "Dropdown", Rect(0, 0, 100, 20));
    DropdownOption pictured{"B", Sprite()};
    pictured.image.path = "b.png";
    // One option without a picture and one with: comparing the whole lists below covers both.
    dropdown->SetOptions({{"A", Sprite()}, pictured});
    dropdown->SetValue(1);
    Dropdown* dropdownCopy = RoundTrip(*dropdown);
    EXPECT_EQ(dropdownCopy->Options(), dropdown->Options());
    EXPECT_EQ(dropdownCopy->Value(), 1);

    InputField* field = Control<InputField>(canvas, "Field", Rect(0, 0, 100, 20));
    field->SetContentType(InputContentType::DecimalNumber);
    field->SetCharacterLimit(5);
    // Three characters and a decimal number, so the text fits both the limit of 5 and the content
    // type.
    field->SetText("1.5");
    InputField* fieldCopy = RoundTrip(*field);
    EXPECT_EQ(fieldCopy->GetText(), "1.5");
    EXPECT_EQ(fieldCopy->ContentType(), InputContentType::DecimalNumber);
    EXPECT_EQ(fieldCopy->CharacterLimit(), 5);

    Toggle* toggle = Control<Toggle>(canvas, "Toggle", Rect(0, 0, 20, 20));
    toggle->SetIsOn(true);
    toggle->SetInteractable(false);
    Toggle* toggleCopy = RoundTrip(*toggle);
    EXPECT_TRUE(toggleCopy->IsOn());
    EXPECT_FALSE(toggleCopy->Interactable());

    ScrollRect* scroll = CreateUIObject(world, "Scroll", canvas)->AddComponent<ScrollRect>();
    scroll->SetMovementType(MovementType::Clamped);
    scroll->SetDecelerationRate(0.5f);
    ScrollRect* scrollCopy = RoundTrip(*scroll);
    EXPECT_EQ(scrollCopy->GetMovementType(), MovementType::Clamped);
    EXPECT_EQ(scrollCopy->DecelerationRate(), 0.5f);

    Button* button = Control<Button>(canvas, "Button", Rect(0, 0, 20, 20));
    PersistentCall call;
    call.method = "Poke";
    call.argument = Engine::Value(int64_t{4});
    button->OnClick().PersistentCalls().push_back(call);
    Button* buttonCopy = RoundTrip(*button);
    // An ASSERT, because the lines after it index element 0, which an empty list doesn't have.
    ASSERT_EQ(buttonCopy->OnClick().PersistentCalls().size(), 1u);
    EXPECT_EQ(buttonCopy->OnClick().PersistentCalls()[0].method, "Poke");
    EXPECT_EQ(buttonCopy->OnClick().PersistentCalls()[0].argument, Engine::Value(int64_t{4}));
}

} // namespace UiTest
