/*
 * Checks how a list of values of mixed types is stored and how Get finds them again. Get is asked
 * for a type and an index, and that index counts the matches of the type, not positions in the
 * list. The tests move from plain values and missing ones to texts, object pointers and destroyed
 * objects, then to copies and moves of the list and to its debug text. The small types in the
 * namespace supply the kinds of element whose matching differs: an enum, a plain struct, an
 * interface and engine objects with and without it.
 */
#include "core/bus/MessageParameters.h"
#include "core/types/Page.h"
#include "core/registry/StaticType.h"
#include "engine/EnumNames.h"
#include "engine/Object.h"
#include "engine/Ref.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

using namespace Qorv;
using ExtensionMethods::Get;
using ExtensionMethods::ToStringDebug;

namespace MessageParametersTestTypes {

// No name has the number 0, so NetCode{0}, which is read when the element is absent, differs from
// both values that can be sent by name.
QORV_ENUM(NetCode, uint8_t, Join = 1, Leave = 2)

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f};
    // Lets a test compare a whole Ray with Ray{}: both vectors must be equal, without a tolerance.
    bool operator==(const Ray&) const = default;
};

// Has no link to Engine::Object. Because it is polymorphic, a pointer to it can still be cast at
// run time to the other bases of the object behind it.
class IPriced {
public:
    virtual ~IPriced() = default;
    virtual int Price() const = 0;
};

class Record : public Engine::Object {
public:
    explicit Record(std::string name = {}) : name(std::move(name)) {}
    // The debug text puts this name before the type, as in "kept (Record)".
    std::string Name() const override { return name; }

private:
    std::string name;
};

// Two bases put the IPriced part at another address than the Record part, so reading one as the
// other needs a real cast and not the same address under a new type.
class PricedRecord : public Record, public IPriced {
public:
    using Record::Record;
    int Price() const override { return 9; }
};

// An engine object that a search for records has to pass over. It sets no name, and the debug text
// then shows the type name in both places.
class Unrelated : public Engine::Object {};

/// Neither an engine object nor polymorphic: kept by its exact pointer type.
struct Plain {
    int value = 3;
};

} // namespace MessageParametersTestTypes

using namespace MessageParametersTestTypes;

TEST(MessageParameters, ValuesMatchOnlyTheirExactType) {
    // Two ints among other types show the counting: index 0 gives 5, index 1 gives 7, and index 2
    // runs out and gives 0, because the int64_t 9 is not an int.
    const MessageParameters p{Page::Main, 5, 7, 2.5f, int64_t{9}, 1.5, true};
    EXPECT_EQ(Get<int>(p, 0), 5);
    EXPECT_EQ(Get<int>(p, 1), 7);
    EXPECT_EQ(Get<int>(p, 2), 0);
    EXPECT_EQ(Get<Page>(p, 0), Page::Main);
    EXPECT_EQ(Get<float>(p, 0), 2.5f);
    EXPECT_EQ(Get<int64_t>(p, 0), 9);
    // Where int64_t is a long, long long is a separate type of the same width; both must find the
    // same element.
    EXPECT_EQ(Get<long long>(p, 0), 9);
    EXPECT_EQ(Get<double>(p, 0), 1.5);
    EXPECT_TRUE(Get<bool>(p, 0));

    // Nothing converts: an int is no long, float or enum, an enum no int or other enum.
    const MessageParameters ints{5};
    EXPECT_EQ(Get<int64_t>(ints, 0), 0);
    EXPECT_EQ(Get<float>(ints, 0), 0.0f);
    EXPECT_EQ(Get<double>(ints, 0), 0.0);
    EXPECT_EQ(Get<bool>(ints, 0), false);
    EXPECT_EQ(Get<Page>(ints, 0), Page::None);
    const MessageParameters page{Page::Shop};
    EXPECT_EQ(Get<int>(page, 0), 0);
    // UI is a usable value, so the result alone does not tell a receiver whether a StaticType was
    // sent at all.
    EXPECT_EQ(Get<StaticType>(page, 0), StaticType::UI);
    EXPECT_EQ(Get<NetCode>(page, 0), NetCode{0});
    // Without the suffix 2.5 is a double, so a sender has to write 2.5f for a receiver that asks
    // for a float.
    const MessageParameters floats{2.5};
    EXPECT_EQ(Get<float>(floats, 0), 0.0f);
}

TEST(MessageParameters, EmptyElementsAndFirstOfAType) {
    EXPECT_FALSE(Get<bool>(MessageParameters{}, 0));
    EXPECT_EQ(Get<float>(MessageParameters{1, 2.5f}, 0), 2.5f);
    // An empty element is skipped and not counted.
    EXPECT_EQ(Get<int>(MessageParameters{nullptr, 4}, 0), 4);
    // A typed null pointer counts as empty just like nullptr. Both still take up a position, which
    // is why Size gives 2 below.
    Record* none = nullptr;
    EXPECT_EQ(Get<int>(MessageParameters{none, 4}, 0), 4);
    EXPECT_EQ(MessageParameters(nullptr, 4).Size(), 2u);
}

TEST(MessageParameters, DefaultsWhenAbsent) {
    const MessageParameters p{"text"};
    EXPECT_EQ(Get<int>(p, 0), 0);
    EXPECT_EQ(Get<int64_t>(p, 0), 0);
    EXPECT_EQ(Get<float>(p, 0), 0.0f);
    EXPECT_EQ(Get<Page>(p, 0), Page::None);
    EXPECT_EQ(Get<NetCode>(p, 0), NetCode{0});
    EXPECT_EQ(Get<glm::vec3>(p, 0), glm::vec3(0.0f));
    EXPECT_EQ(Get<glm::vec4>(p, 0), glm::vec4(0.0f));
    // An absent quaternion is zero in w too. That is not the identity, whose w is 1, so it does
    // not mean "no rotation".
    const glm::quat q = Get<glm::quat>(p, 0);
    EXPECT_EQ(q.x, 0.0f);
    EXPECT_EQ(q.y, 0.0f);
    EXPECT_EQ(q.z, 0.0f);
    EXPECT_EQ(q.w, 0.0f);
    EXPECT_EQ(Get<Ray>(p, 0), Ray{});
    // Index 1, because the text at index 0 is a match.
    EXPECT_EQ(Get<std::string>(p, 1), "");
    EXPECT_EQ(Get<Record*>(p, 0), nullptr);
    // An empty function tests as false. Calling it would throw, so a receiver has to test it
    // first.
    EXPECT_FALSE(Get<std::function<void()>>(p, 0));
}

TEST(MessageParameters, TextsVectorsCallbacksAndOtherValues) {
    int called = 0;
    const std::string owned = "second";
    const std::string_view view = "third";
    // The literal, the string and the view are stored as one text type and share one count, 0 to
    // 2. The lambda is wrapped by hand because its own type is not std::function<void()>, the type
    // asked for below.
    const MessageParameters p{"first", owned, view, glm::vec3(1, 2, 3), glm::vec2(4, 5),
                              std::function<void()>([&called] { ++called; }),
                              Ray{glm::vec3(1), glm::vec3(0, 0, 1)}, NetCode::Leave};
    EXPECT_EQ(Get<std::string>(p, 0), "first");
    EXPECT_EQ(Get<std::string>(p, 1), "second");
    EXPECT_EQ(Get<std::string>(p, 2), "third");
    EXPECT_EQ(Get<glm::vec3>(p, 0), glm::vec3(1, 2, 3));
    EXPECT_EQ(Get<glm::vec2>(p, 0), glm::vec2(4, 5));
    EXPECT_EQ(Get<Ray>(p, 0).direction, glm::vec3(0, 0, 1));
    EXPECT_EQ(Get<NetCode>(p, 0), NetCode::Leave);
    auto callback = Get<std::function<void()>>(p, 0);
    ASSERT_TRUE(callback);
    callback();
    EXPECT_EQ(called, 1);
}

TEST(MessageParameters, ReferencesMatchByWhatTheObjectIs) {
    Record plain("plain");
    PricedRecord priced("priced");
    Unrelated unrelated;
    const MessageParameters p{&unrelated, &plain, 3, &priced};
    // Derived records count as records; unrelated objects and values are skipped.
    EXPECT_EQ(Get<Record*>(p, 0), &plain);
    EXPECT_EQ(Get<Record*>(p, 1), &priced);
    EXPECT_EQ(Get<Record*>(p, 2), nullptr);
    EXPECT_EQ(Get<const Record*>(p, 1), &priced);
    EXPECT_EQ(Get<PricedRecord*>(p, 0), &priced);
    // Interfaces too, also when the object was passed as one.
    EXPECT_EQ(Get<IPriced*>(p, 0), &priced);
    // This passes the address of the IPriced part. The read has to go through the whole object to
    // reach its Record part.
    const MessageParameters asInterface{static_cast<IPriced*>(&priced)};
    EXPECT_EQ(Get<Record*>(asInterface, 0), &priced);
    // For Engine::Object the count is unrelated 0, plain 1, priced 2; the int between them is
    // passed over.
    EXPECT_EQ(Get<Engine::Object*>(p, 2), &priced);
    // A weak handle is taken as its object.
    EXPECT_EQ(Get<Record*>(MessageParameters{Engine::Ref<Record>(&plain)}, 0), &plain);
}

TEST(MessageParameters, DestroyedObjectReadsAsEmpty) {
    auto gone = std::make_unique<Record>("gone");
    Record kept("kept");
    MessageParameters p{gone.get(), &kept};
    // Copied while the object still lives, so the copy must notice its end as well.
    MessageParameters copy = p;
    gone.reset();
    EXPECT_TRUE(p[0].IsEmpty());
    // The dead element keeps its position but leaves the count, so kept moves from index 1 to
    // index 0. An index found before a destruction can name another object after it.
    EXPECT_EQ(Get<Record*>(p, 0), &kept);
    EXPECT_EQ(Get<Record*>(copy, 0), &kept);
    EXPECT_EQ(ToStringDebug(p), "\n[0]null\n[1]kept (Record)\n");
}

TEST(MessageParameters, PointersToOtherTypesMatchExactly) {
    Plain plain;
    const MessageParameters p{&plain};
    EXPECT_EQ(Get<Plain*>(p, 0), &plain);
    // Exact matching still allows const to be added on reading.
    EXPECT_EQ(Get<const Plain*>(p, 0), &plain);
    EXPECT_EQ(Get<int>(p, 0), 0);
}

TEST(MessageParameters, ManyAndLargeValuesSurviveCopiesAndMoves) {
    // Past the inline elements, and a value too large to be kept inline.
    const std::array<double, 8> big{1, 2, 3, 4, 5, 6, 7, 8};
    MessageParameters p{0, 1, 2, 3, 4, 5, 6};
    p.Add(big);
    p.Add(std::string(100, 'x'));
    ASSERT_EQ(p.Size(), 9u);
    EXPECT_EQ(Get<int>(p, 6), 6);

    MessageParameters copy = p;
    MessageParameters moved = std::move(p);
    // Starts with an element that the assignment must replace. If the 1 stayed in front, the int
    // at index 6 would be 5 and not 6.
    MessageParameters assigned{1};
    assigned = copy;
    for (const MessageParameters* q : {&copy, &moved, &assigned}) {
        EXPECT_EQ(Get<int>(*q, 6), 6);
        // The extra parentheses keep the macro from splitting its arguments at the comma inside
        // the template's angle brackets.
        EXPECT_EQ((Get<std::array<double, 8>>(*q, 0)[7]), 8.0);
        EXPECT_EQ(Get<std::string>(*q, 0).size(), 100u);
    }

    MessageParameters small{std::string("a long text that does not fit in a small string"), 2};
    MessageParameters smallMoved = std::move(small);
    EXPECT_EQ(Get<std::string>(smallMoved, 0), "a long text that does not fit in a small string");
    smallMoved = MessageParameters{};
    EXPECT_TRUE(smallMoved.Empty());
}

TEST(MessageParameters, ToStringDebug) {
    // The text opens with a line break even when there are no elements.
    EXPECT_EQ(ToStringDebug(MessageParameters{}), "\n");
    Record record("Ship");
    Unrelated unnamed;
    const MessageParameters p{Page::Main, 5, "x", nullptr, &record, &unnamed, 2.5f, false, glm::vec3(1, 0.5f, 0)};
    EXPECT_EQ(ToStringDebug(p),
              "\n[0]Main (Page)\n[1]5 (int)\n[2]x (string)\n[3]null\n[4]Ship (Record)\n"
              "[5]Unrelated (Unrelated)\n[6]2.5 (float)\n[7]False (bool)\n[8](1, 0.5, 0) (vec3)\n");
}
