/*
 * Checks the object tree of a World: lookup by name and path, sibling order, reparenting,
 * transforms, component queries and Ref handles. The fixture builds on FrameTest, which supplies
 * the world, the log and Step. Tests about the tree call BuildTree first, since the object
 * pointers are null until then; the others create their own objects. Destruction takes effect at
 * the end of a frame, so the handle test has to step before it expects empty handles.
 */
#include "engine/Ref.h"
#include "tests/engine/FrameFixture.h"

#include <glm/gtc/constants.hpp>

namespace EngineTest {
namespace {

using Engine::Ref;
using Engine::SceneObject;
using Engine::World;

class SceneObjects : public FrameTest {
protected:
    // Root/{A/{Leaf}, B, A/{Other}} : two siblings named A, only the second has "Other".
    void BuildTree() {
        // New children go to the end, so the order of these calls is the sibling order that the
        // tests rely on: A, B, A.
        root = world.CreateObject("Root");
        a1 = world.CreateObject("A", root);
        leaf = world.CreateObject("Leaf", a1);
        b = world.CreateObject("B", root);
        a2 = world.CreateObject("A", root);
        other = world.CreateObject("Other", a2);
    }
    // Turns a list into names for readable comparisons. The two objects named A look alike here,
    // so tests that must tell them apart compare pointers.
    static std::vector<std::string> Names(const std::vector<SceneObject*>& list) {
        std::vector<std::string> out;
        for (auto* o : list) out.push_back(o->Name());
        return out;
    }

    SceneObject* root = nullptr;
    SceneObject* a1 = nullptr;
    SceneObject* leaf = nullptr;
    SceneObject* b = nullptr;
    SceneObject* a2 = nullptr;
    SceneObject* other = nullptr;
};

TEST_F(SceneObjects, FindByNameAndPath) {
    BuildTree();
    b->SetActive(false);
    struct Case {
        const char* query;
        SceneObject* expected; // nullptr: not found
        bool byPath;
    };
    // One leading slash is accepted, but an empty segment elsewhere, as in "Root//A" or "Root/A/",
    // finds nothing. Where names repeat, the first match in sibling order wins, unless the rest of
    // the path exists only under a later one.
    const Case cases[] = {
        {"Root/A/Leaf", leaf, true},
        {"/Root/A/Leaf", leaf, true},
        {"Root/A/Other", other, true}, // found through the second "A"
        {"Root/B", b, true},           // inactive objects are found
        {"Root/A", a1, true},
        {"Root//A", nullptr, true},
        {"Root/A/", nullptr, true},
        {"", nullptr, true},
        {"Root/Missing", nullptr, true},
        {"Other", other, false},
        {"B", b, false},
        {"Missing", nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        SceneObject* got = c.byPath ? world.FindByPath(c.query) : world.FindByName(c.query);
        EXPECT_EQ(got, c.expected);
    }
    EXPECT_EQ(root->Find("A/Other"), other);
    EXPECT_EQ(root->FindChild("A"), a1);
    // FindChild looks at direct children only; Leaf is one level further down.
    EXPECT_EQ(root->FindChild("Leaf"), nullptr);
    EXPECT_EQ(other->Path(), "Root/A/Other");
}

TEST_F(SceneObjects, ChildrenKeepTheirOrder) {
    BuildTree();
    EXPECT_EQ(Names(root->Children()), (std::vector<std::string>{"A", "B", "A"}));
    b->SetAsFirstSibling();
    EXPECT_EQ(root->Child(0), b);
    a1->SetAsLastSibling();
    // Traced from A1, B, A2: moving B first gives B, A1, A2, then moving A1 last gives B, A2, A1.
    EXPECT_EQ(root->Children(), (std::vector<SceneObject*>{b, a2, a1}));
    // Indices out of range are clamped: -5 becomes 0 and 99 becomes 2, the last place among three
    // children.
    a1->SetSiblingIndex(-5);
    EXPECT_EQ(a1->SiblingIndex(), 0);
    a1->SetSiblingIndex(99);
    EXPECT_EQ(a1->SiblingIndex(), 2);

    // The index is the place in the new parent's list, so the children from place 1 onwards move
    // back by one.
    ASSERT_TRUE(leaf->SetParent(root, 1));
    EXPECT_EQ(root->Children(), (std::vector<SceneObject*>{b, leaf, a2, a1}));
    EXPECT_EQ(a1->ChildCount(), 0u);
    EXPECT_EQ(leaf->Parent(), root);

    // A null parent turns the object into a root, placed after the existing ones.
    ASSERT_TRUE(a2->SetParent(nullptr));
    EXPECT_EQ(world.Roots(), (std::vector<SceneObject*>{root, a2}));
    a2->SetAsFirstSibling();
    EXPECT_EQ(world.Roots(), (std::vector<SceneObject*>{a2, root}));
    EXPECT_EQ(root->SiblingIndex(), 1);
}

TEST_F(SceneObjects, ParentMovesThatWouldBreakTheTreeAreRefused) {
    BuildTree();
    World otherWorld;
    SceneObject* foreign = otherWorld.CreateObject("Foreign");
    EXPECT_FALSE(root->SetParent(root));
    EXPECT_FALSE(root->SetParent(leaf));
    EXPECT_FALSE(a1->SetParent(foreign));
    EXPECT_EQ(world.CreateObject("X", foreign), nullptr);
    // One error for each refusal: itself as parent, its own descendant as parent, and twice an
    // object of another world.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 4u);
    EXPECT_EQ(leaf->Path(), "Root/A/Leaf");
    EXPECT_EQ(world.Roots().size(), 1u);
}

TEST_F(SceneObjects, TransformComposesThroughParents) {
    SceneObject* parent = world.CreateObject("Parent");
    SceneObject* child = world.CreateObject("Child", parent);
    parent->SetLocalPosition({10.0f, 0.0f, 0.0f});
    parent->SetLocalRotation(glm::angleAxis(glm::half_pi<float>(), glm::vec3(0.0f, 0.0f, 1.0f)));
    parent->SetLocalScale(glm::vec3(2.0f));
    child->SetLocalPosition({1.0f, 0.0f, 0.0f});

    // Scaled by 2, turned a quarter about z, moved by 10 on x.
    const glm::vec3 p = child->Position();
    EXPECT_NEAR(p.x, 10.0f, 1e-5f);
    EXPECT_NEAR(p.y, 2.0f, 1e-5f);
    EXPECT_NEAR(p.z, 0.0f, 1e-5f);

    // The reverse path: (10, 4, 0) less the parent's position is (0, 4, 0), turned back a quarter
    // it is (4, 0, 0), and divided by the scale of 2 it is (2, 0, 0).
    child->SetPosition({10.0f, 4.0f, 0.0f});
    EXPECT_NEAR(child->LocalPosition().x, 2.0f, 1e-5f);
    EXPECT_NEAR(child->LocalPosition().y, 0.0f, 1e-5f);

    const glm::quat world90 = glm::angleAxis(glm::half_pi<float>(), glm::vec3(0.0f, 0.0f, 1.0f));
    child->SetRotation(world90);
    // A quaternion and its negative are the same rotation, so the absolute value of the dot
    // product is compared with 1.
    EXPECT_NEAR(glm::abs(glm::dot(child->LocalRotation(), glm::quat(1, 0, 0, 0))), 1.0f, 1e-5f);
    EXPECT_NEAR(glm::abs(glm::dot(child->Rotation(), world90)), 1.0f, 1e-5f);

    // A new parent keeps the local values.
    ASSERT_TRUE(child->SetParent(nullptr));
    // The local x of 2 is kept and nothing lies above it any more, so the world x changes from 10
    // to 2.
    EXPECT_NEAR(child->Position().x, 2.0f, 1e-5f);
}

// Not related to Component, so finding components through it needs a cast across the class
// hierarchy at run time.
struct IShape {
    virtual ~IShape() = default;
    virtual int Corners() const = 0;
};
class Square : public Engine::Behaviour, public IShape {
public:
    int Corners() const override { return 4; }
};
class Triangle : public Engine::Component, public IShape {
public:
    int Corners() const override { return 3; }
};

TEST_F(SceneObjects, ComponentsByTypeInSelfChildrenAndParents) {
    SceneObject* top = world.CreateObject("Top");
    SceneObject* mid = world.CreateObject("Mid", top);
    SceneObject* low = world.CreateObject("Low", mid);
    Triangle* topTriangle = top->AddComponent<Triangle>();
    Square* lowSquare = low->AddComponent<Square>();
    Triangle* lowTriangle = low->AddComponent<Triangle>();

    EXPECT_EQ(top->GetComponent<IShape>(), topTriangle);
    EXPECT_EQ(top->GetComponent<Square>(), nullptr);
    // Matches come in the order in which the components were added.
    EXPECT_EQ(low->GetComponents<IShape>(), (std::vector<IShape*>{lowSquare, lowTriangle}));
    EXPECT_EQ(top->GetComponentInChildren<Square>(), lowSquare);
    EXPECT_EQ(top->GetComponentsInChildren<Triangle>(), (std::vector<Triangle*>{topTriangle, lowTriangle}));
    EXPECT_EQ(low->GetComponentInParent<Triangle>(), lowTriangle);
    // The search starts at the object itself and then climbs: Low finds its own triangle, while
    // Mid has none and gets the one on Top.
    EXPECT_EQ(mid->GetComponentInParent<Triangle>(), topTriangle);
    EXPECT_EQ(mid->GetComponentInParent<Square>(), nullptr);

    mid->SetActive(false);
    // Low is not switched off itself, but it lies under the inactive Mid and is skipped unless
    // inactive objects are asked for.
    EXPECT_EQ(top->GetComponentInChildren<Square>(), nullptr);
    EXPECT_EQ(top->GetComponentInChildren<Square>(true), lowSquare);
    EXPECT_EQ(top->GetComponentsInChildren<Triangle>().size(), 1u);
    EXPECT_EQ(top->GetComponentsInChildren<Triangle>(true).size(), 2u);

    EXPECT_EQ(lowSquare->Owner(), low);
    EXPECT_EQ(lowSquare->Name(), "Low");
    EXPECT_EQ(lowSquare->GetWorld(), &world);
}

TEST_F(SceneObjects, HandlesThroughInterfacesReadEmptyOnceDestroyed) {
    SceneObject* object = world.CreateObject("Object");
    Square* square = object->AddComponent<Square>();
    Ref<IShape> shape(static_cast<IShape*>(square));
    Ref<Engine::Behaviour> asBehaviour{Ref<Square>{square}};
    Ref<SceneObject> never;
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->Corners(), 4);
    EXPECT_TRUE(asBehaviour == square);
    // Expired tells a handle whose target is gone from one that never had a target; both read as
    // empty.
    EXPECT_FALSE(never.Expired());

    world.Destroy(square);
    EXPECT_TRUE(shape); // still there until the end of the frame
    Step();
    EXPECT_FALSE(shape);
    EXPECT_EQ(shape.Get(), nullptr);
    EXPECT_TRUE(shape.Expired());
    EXPECT_FALSE(asBehaviour);
    // Handles compare by what they currently reach, so an expired one equals an empty one.
    EXPECT_TRUE(shape == Ref<IShape>());
}

TEST_F(SceneObjects, ComponentsAreCreatedOnlyWhileTheObjectCanTakeThem) {
    SceneObject* object = world.CreateObject("Object");
    EXPECT_EQ(object->AddComponent(std::unique_ptr<Engine::Component>()), nullptr);
    EXPECT_TRUE(log.Contains("AddComponent: no component given", Engine::LogLevel::Error));
    auto made = std::make_unique<Square>();
    // Taken before the move, because made is null afterwards and the object owns the component.
    Square* raw = made.get();
    EXPECT_EQ(object->AddComponent(std::move(made)), raw);
    EXPECT_EQ(object->Components(), (std::vector<Engine::Component*>{raw}));
}

} // namespace
} // namespace EngineTest
