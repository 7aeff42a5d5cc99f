/*
 * Tests that physics materials are shared by path and read from JSON files below the asset root.
 * Each test runs with the root pointed at a temporary folder, writes the files it needs with Write
 * and then loads them, directly or through a reference field. The first test compares the pointers
 * that repeated loads give; the second follows a reference from naming nothing to a material from
 * a file or from code.
 */
#include "engine/Assets.h"
#include "engine/Fields.h"
#include "engine/Files.h"
#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "engine/Value.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/PhysicsMaterialReference.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using Engine::LogLevel;
using Engine::PhysicsMaterial;
using Engine::PhysicsMaterialReference;

class PhysicsMaterials : public ::testing::Test {
protected:
    // The old root is saved in the initializer list, before the body replaces it, so that the
    // destructor can put it back; the root is global and would otherwise carry over into later
    // tests.
    PhysicsMaterials() : previousRoot(Engine::Assets::Root()) { Engine::Assets::SetRoot(folder.Path()); }
    ~PhysicsMaterials() override { Engine::Assets::SetRoot(previousRoot); }

    void Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((folder.Path() / path).parent_path());
        // The temporary stream closes at the end of this statement, so the text is written out
        // before a Load that follows.
        std::ofstream(folder.Path() / path, std::ios::binary) << text;
    }

    Engine::LogCapture log;
    Engine::TempDataFolder folder;
    std::filesystem::path previousRoot;
};

TEST_F(PhysicsMaterials, OnePathGivesOneSharedMaterialAndAMissingOneIsLookedForAgain) {
    Write("Physics/Metal.json", "{}");
    PhysicsMaterial* metal = PhysicsMaterial::Load("Physics/Metal");
    ASSERT_NE(metal, nullptr);
    EXPECT_EQ(metal->Name(), "Metal");
    EXPECT_EQ(metal->Path(), "Physics/Metal");
    EXPECT_EQ(PhysicsMaterial::Load("Physics/Metal"), metal);
    EXPECT_EQ(PhysicsMaterial::Load("Physics/Metal.json"), metal);

    EXPECT_EQ(PhysicsMaterial::Load("Physics/Wood"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u); // missing is no error
    Write("Physics/Wood.json", "{}");
    EXPECT_NE(PhysicsMaterial::Load("Physics/Wood"), nullptr);

    // A path out of the asset root and a broken file are reported.
    EXPECT_EQ(PhysicsMaterial::Load("../Physics/Metal"), nullptr);
    Write("Physics/Broken.json", "{\"a\": ");
    EXPECT_EQ(PhysicsMaterial::Load("Physics/Broken"), nullptr);
    // Two errors in all: the "../" path and the cut-off JSON. The missing Wood added none.
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

TEST_F(PhysicsMaterials, AReferenceFieldNamesTheSharedMaterialByPath) {
    Write("Physics/Metal.json", "{}");
    PhysicsMaterialReference reference;
    EXPECT_EQ(reference.Get(), nullptr); // names none

    Engine::ValueDict fields;
    fields.Set("path", Engine::Value(std::string("Physics/Metal")));
    EXPECT_EQ(Engine::ReadFields(reference, fields), 0u);
    EXPECT_EQ(reference.Get(), PhysicsMaterial::Load("Physics/Metal"));

    // A material made in code is kept as given.
    PhysicsMaterial rubber("Rubber");
    reference.Set(&rubber);
    EXPECT_EQ(reference.Get(), &rubber);

    // A file that appears later is found at the next look.
    PhysicsMaterialReference later("Physics/Ice");
    EXPECT_EQ(later.Get(), nullptr);
    Write("Physics/Ice.json", "{}");
    ASSERT_NE(later.Get(), nullptr);
    EXPECT_EQ(later.Get()->Name(), "Ice");
}

} // namespace
