#pragma once

// An asset root of its own for a test, with files the test writes into it.

#include "engine/Assets.h"
#include "engine/Files.h"
#include "engine/LogCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace RenderTest {

class AssetRootTest : public ::testing::Test {
protected:
    AssetRootTest() : previousRoot(Engine::Assets::Root()) { Engine::Assets::SetRoot(folder.Path()); }
    ~AssetRootTest() override { Engine::Assets::SetRoot(previousRoot); }

    void Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((folder.Path() / path).parent_path());
        std::ofstream(folder.Path() / path, std::ios::binary) << text;
    }

    Engine::LogCapture log;
    Engine::TempDataFolder folder;
    std::filesystem::path previousRoot;
};

} // namespace RenderTest
