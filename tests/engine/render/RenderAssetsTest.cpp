/*
 * Checks meshes, materials and texture references, both made in code and loaded from an asset
 * folder. Tests on the RenderAssets fixture write small files under a temporary root and load them
 * by a path without its extension. Loading the same path again must give the same object, while a
 * failed load gives null and an error in the captured log. Since that log gathers across a whole
 * test, it is cleared before a step that looks for its own errors.
 */
#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "engine/render/AssetReference.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/PrimitiveType.h"
#include "engine/render/Texture.h"
#include "tests/engine/render/RenderFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Engine::LogLevel;
using Engine::Material;
using Engine::Mesh;
using Engine::PrimitiveType;

// Compares component by component with a tolerance, as computed normals and bounds are seldom
// exact.
void ExpectNear(glm::vec3 a, glm::vec3 b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

using RenderAssets = RenderTest::AssetRootTest;

TEST(PrimitiveMeshes, HaveTheirSizesAndNormalsThatPointOutwards) {
    struct Case {
        PrimitiveType type;
        glm::vec3 extents;
    };
    const Case cases[] = {
        {PrimitiveType::Cube, {0.5f, 0.5f, 0.5f}},     {PrimitiveType::Sphere, {0.5f, 0.5f, 0.5f}},
        {PrimitiveType::Capsule, {0.5f, 1.0f, 0.5f}},  {PrimitiveType::Cylinder, {0.5f, 1.0f, 0.5f}},
        {PrimitiveType::Plane, {5.0f, 0.0f, 5.0f}},    {PrimitiveType::Quad, {0.5f, 0.5f, 0.0f}},
    };
    for (const Case& c : cases) {
        const std::string name = ToString(c.type);
        const auto mesh = Mesh::Create(c.type);
        ASSERT_NE(mesh, nullptr) << name;
        EXPECT_EQ(mesh->Name(), name);
        EXPECT_EQ(mesh->Primitive(), c.type);
        // Create hands out one mesh per primitive type, so a change made through one holder would
        // show in every other.
        EXPECT_EQ(Mesh::Create(c.type), mesh) << name << ": one shared mesh";
        ExpectNear(mesh->LocalBounds().center, glm::vec3(0.0f), name + " centre");
        ExpectNear(mesh->LocalBounds().extents, c.extents, name + " extents");
        ASSERT_GT(mesh->TriangleCount(), 0u) << name;
        ASSERT_EQ(mesh->Normals().size(), mesh->Vertices().size()) << name;
        // Each triangle's winding agrees with its vertices' normals, and closed shapes face out.
        for (size_t t = 0; t < mesh->TriangleCount(); ++t) {
            const auto& v = mesh->Vertices();
            const uint32_t a = mesh->Triangles()[t * 3], b = mesh->Triangles()[t * 3 + 1],
                           d = mesh->Triangles()[t * 3 + 2];
            // The cross product of two edges points to the side the winding faces. The strict
            // comparison below also rejects a triangle of no area, whose product is zero.
            const glm::vec3 face = glm::cross(v[b] - v[a], v[d] - v[a]);
            ASSERT_GT(glm::dot(face, mesh->Normals()[a]), 0.0f) << name << " triangle " << t;
            // The closed shapes are centred on the origin, so the vector to a triangle's middle
            // points outwards and must not oppose the face. Plane and quad are flat sheets through
            // the origin and have no inside to test.
            if (c.type != PrimitiveType::Plane && c.type != PrimitiveType::Quad) {
                ASSERT_GE(glm::dot(face, (v[a] + v[b] + v[d]) / 3.0f), 0.0f) << name << " faces in at " << t;
            }
        }
    }
    ExpectNear(Mesh::Create(PrimitiveType::Plane)->Normals()[0], {0.0f, 1.0f, 0.0f}, "the plane faces up");
    ExpectNear(Mesh::Create(PrimitiveType::Quad)->Normals()[0], {0.0f, 0.0f, -1.0f}, "the quad faces -Z");
}

TEST(MeshesInCode, RefuseTrianglesAndNormalsThatDoNotFit) {
    Engine::LogCapture log;
    Mesh mesh("Made");
    mesh.SetVertices({{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {0.0f, 2.0f, -1.0f}});
    ExpectNear(mesh.LocalBounds().Min(), {0.0f, 0.0f, -1.0f}, "min");
    ExpectNear(mesh.LocalBounds().Max(), {1.0f, 2.0f, 0.0f}, "max");
    // Three refusals, each with one error: two indices are not a whole triangle, index 3 is past
    // the last of three vertices, and one normal cannot serve three vertices.
    EXPECT_FALSE(mesh.SetTriangles({0, 1}));
    EXPECT_FALSE(mesh.SetTriangles({0, 1, 3}));
    EXPECT_FALSE(mesh.SetNormals({{0.0f, 0.0f, 1.0f}}));
    EXPECT_EQ(log.Count(LogLevel::Error), 3u);
    EXPECT_TRUE(mesh.SetTriangles({0, 1, 2}));
    mesh.RecalculateNormals();
    // The edges (1, 0, 0) and (0, 2, -1) have the cross product (0, 1, 2), so the normal is about
    // (0, 0.447, 0.894).
    ExpectNear(mesh.Normals()[0], glm::normalize(glm::cross(glm::vec3(1, 0, 0), glm::vec3(0, 2, -1))), "normal");
    // Fewer vertices drop the triangles that named the lost ones.
    mesh.SetVertices({{0.0f, 0.0f, 0.0f}});
    EXPECT_EQ(mesh.TriangleCount(), 0u);
    // The normals go too, since they no longer match the vertices in number.
    EXPECT_TRUE(mesh.Normals().empty());
}

TEST_F(RenderAssets, AMeshLoadsOnceByItsPathAndABadOneGivesNoneWithAnError) {
    Write("Custom/Meshes/head_03.mesh.json",
          R"({"vertices": [[0.0, 0.0, 0.0], [1.0, 0.0, 0.0], [0.0, 1.0, 0.0]], "triangles": [0, 1, 2]})");
    // The load path leaves out .mesh.json. With no name in the file, the mesh takes the last part
    // of its path.
    const auto head = Mesh::Load("Custom/Meshes/head_03");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->Name(), "head_03");
    EXPECT_EQ(head->ResourcePath(), "Custom/Meshes/head_03");
    EXPECT_EQ(head->TriangleCount(), 1u);
    ExpectNear(head->Normals()[2], {0.0f, 0.0f, 1.0f}, "normals are computed when the file has none");
    EXPECT_EQ(Mesh::Load("Custom/Meshes/head_03"), head);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);

    // These fail in different ways: index 7 with a single vertex, two indices that make no
    // triangle, and text where a list of vertices belongs.
    Write("Custom/Meshes/bad.mesh.json", R"({"vertices": [[0.0, 0.0, 0.0]], "triangles": [0, 0, 7]})");
    Write("Custom/Meshes/odd.mesh.json", R"({"vertices": [[0.0, 0.0, 0.0]], "triangles": [0, 0]})");
    Write("Custom/Meshes/text.mesh.json", R"({"vertices": "many"})");
    // head_04 has no file yet, and ../outside climbs out of the asset root. The empty path is
    // refused as well.
    const char* broken[] = {"Custom/Meshes/head_04", "Custom/Meshes/bad", "Custom/Meshes/odd",
                            "Custom/Meshes/text", "../outside", ""};
    for (const char* path : broken) {
        // Cleared for each path, so an error left by the one before cannot satisfy the checks.
        log.Clear();
        EXPECT_EQ(Mesh::Load(path), nullptr) << path;
        EXPECT_GE(log.Count(LogLevel::Error), 1u) << path;
        // The empty path has no name for the error to show, so only its presence is checked.
        if (*path) {
            EXPECT_TRUE(log.Contains(path)) << "the error names " << path;
        }
    }
    // A missing mesh is looked for again once it exists.
    Write("Custom/Meshes/head_04.mesh.json", R"({"name": "Head", "vertices": [[0.0, 0.0, 0.0]]})");
    // The earlier failure must not be remembered, or this would still give null. A name in the
    // file wins over the one from the path, and a mesh without triangles is accepted.
    const auto later = Mesh::Load("Custom/Meshes/head_04");
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(later->Name(), "Head");
}

TEST_F(RenderAssets, AMaterialLoadsItsColourTexturesAndOffsets) {
    // The contents are not pictures, which shows that loading a material finds its texture files
    // but does not decode them. The material names them without extension, and both .png and .jpg
    // are found.
    Write("Textures/skin.png", "not read here");
    Write("Textures/bump.jpg", "not read here");
    Write("Custom/Materials/head3_7.material.json",
          R"({"color": [1.0, 0.5, 0.25, 1.0], "mainTexture": "Textures/skin", "mainTextureOffset": [0.5, 0.0],
              "textures": {"_BumpMap": "Textures/bump", "_Detail": "Textures/none"}})");
    const auto material = Material::Load("Custom/Materials/head3_7");
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->Name(), "head3_7");
    EXPECT_EQ(material->Color(), glm::vec4(1.0f, 0.5f, 0.25f, 1.0f));
    ASSERT_NE(material->MainTexture(), nullptr);
    EXPECT_EQ(material->MainTexture()->AssetPath(), "Textures/skin.png");
    // The main texture and the slot _MainTex are the same entry under two ways of asking, and so
    // is its offset below.
    EXPECT_EQ(material->GetTexture("_MainTex"), material->MainTexture());
    EXPECT_EQ(material->GetTexture("_BumpMap")->Name(), "bump");
    // A texture that cannot be found leaves its slot null and logs an error, but the rest of the
    // material still loads.
    EXPECT_EQ(material->GetTexture("_Detail"), nullptr);
    EXPECT_TRUE(log.Contains("Textures/none", LogLevel::Error));
    EXPECT_EQ(material->MainTextureOffset(), glm::vec2(0.5f, 0.0f));
    EXPECT_EQ(material->GetTextureOffset("_MainTex"), glm::vec2(0.5f, 0.0f));
    EXPECT_EQ(Material::Load("Custom/Materials/head3_7"), material);
    // One texture object per picture, shared by every material that names it.
    EXPECT_EQ(Engine::Texture::Load("Textures/skin"), material->MainTexture());

    log.Clear();
    EXPECT_EQ(Material::Load("Custom/Materials/head3_8"), nullptr);
    EXPECT_TRUE(log.Contains("Custom/Materials/head3_8", LogLevel::Error));
}

TEST(Materials, ACopyIsADistinctMaterialWithTheSameSettings) {
    Material shared("Skin");
    shared.SetColor({0.2f, 0.4f, 0.6f, 1.0f});
    auto picture = std::make_shared<Engine::Texture>("Textures/a.png");
    shared.SetTexture("_MainTex", picture);
    shared.SetTextureOffset("_MainTex", {0.25f, 0.5f});
    Material copy(shared);
    // The copy has a life cell of its own, so it counts as a separate object even though its
    // settings match.
    EXPECT_NE(copy.LifeCell(), shared.LifeCell());
    EXPECT_EQ(copy.Color(), shared.Color());
    // The copy shares the picture itself; only the slot that points to it is separate, so the
    // changes below leave the first material alone.
    EXPECT_EQ(copy.MainTexture(), picture);
    EXPECT_EQ(copy.MainTextureOffset(), glm::vec2(0.25f, 0.5f));
    copy.SetColor({1.0f, 0.0f, 0.0f, 0.1f});
    // Setting null removes the entry and does not store an empty one, so Textures() ends up empty.
    copy.SetMainTexture(nullptr);
    EXPECT_EQ(shared.Color(), glm::vec4(0.2f, 0.4f, 0.6f, 1.0f));
    EXPECT_EQ(shared.MainTexture(), picture);
    EXPECT_TRUE(copy.Textures().empty());
}

} // namespace

namespace {

// A component-like record with designer fields naming a material and a texture.
struct Decal {
    Engine::MaterialReference material;
    Engine::TextureReference texture;
    // This one list serves both directions, ReadFields and WriteFields, so a field missing here
    // would be neither read nor written.
    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, material);
        QORV_FIELD(v, texture);
    }
};

TEST_F(RenderAssets, DesignerFieldsNameMaterialsAndTexturesByPath) {
    Write("Decals/Blood.material.json", R"({"color": [0.5, 0.0, 0.0, 1.0]})");
    Write("Decals/Splash.png", "not read here");
    Decal decal;
    // A reference is written as a nested dictionary with a path entry, under the name of the
    // field.
    Engine::ValueDict named;
    named.Set("path", "Decals/Blood");
    Engine::ValueDict input;
    input.Set("material", named);
    EXPECT_EQ(Engine::ReadFields(decal, input), 0u);
    ASSERT_NE(decal.material.Get(), nullptr);
    // Get resolves the path to the same shared material that a direct load returns, not to a copy.
    EXPECT_EQ(decal.material.Get(), Material::Load("Decals/Blood"));
    EXPECT_EQ(decal.texture.Get(), nullptr) << "none named, nothing reported";
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);

    decal.texture.Set(Engine::Texture::Load("Decals/Splash"));
    const Engine::ValueDict written = Engine::WriteFields(decal);
    // Writing gives back the path without .png, the form that loading accepts, so a written field
    // can be read again.
    EXPECT_EQ(*written.Find("texture")->AsDict()->Find("path")->AsText(), "Decals/Splash");

    // A missing asset is reported once, not at every read.
    Engine::MaterialReference missing("Decals/None");
    EXPECT_EQ(missing.Get(), nullptr);
    // The second call must give null again without a second error, or a reference read in every
    // frame would flood the log.
    EXPECT_EQ(missing.Get(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

} // namespace
