#pragma once

// The value widgets' tests: the controls fixture over the shipped templates, a localization that
// knows a few keys, and a price that shows what the test gives it.

#include "core/contracts/ILocalization.h"
#include "core/registry/StaticBehaviour.h"
#include "data/prices/IPrice.h"
#include "engine/Assets.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/ui/ShownPrice.h"
#include "tests/ui/UIControlsFixture.h"
#include "ui/items/ItemsFactory.h"

#include <filesystem>
#include <map>
#include <string>
#include "tests/support/SourceDir.h"

namespace QorvUiTest {

/// Knows the keys of its table; every other key is unknown (and shows as itself).
class TableLocalization : public Qorv::StaticBehaviour, public Qorv::UI::ILocalization {
public:
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::Localization; }
    bool TryLocalize(std::string_view key, std::string& value) override {
        auto found = table.find(std::string(key));
        if (found == table.end()) return false;
        value = found->second;
        return true;
    }
    std::vector<Qorv::SystemLanguage> GetAvailableLanguages() override { return {}; }
    void SetSystemLanguage(Qorv::SystemLanguage) override {}

    std::map<std::string, std::string> table;
};

class WidgetsTest : public UIControlsTest {
protected:
    void SetUp() override {
        Engine::Assets::SetRoot(std::filesystem::path(Qorv::Testing::SourceDir()) / "assets");
        localization = world.CreateObject("Localization")->AddComponent<TableLocalization>();
        Loader();
        list = CreateUIObject(world, "List", MakeCanvas());
    }

    /// An item of a shipped template under list.
    template <class T>
    T* Make(Qorv::UIItemType type, const Qorv::MessageParameters& parameters) {
        T* item = Qorv::ExtensionMethods::Create<T>(type, list, parameters);
        EXPECT_NE(item, nullptr) << ToString(type);
        return item;
    }

    static Engine::UI::Text* Label(SceneObject* root, const std::string& path) {
        SceneObject* object = root->Find(path);
        EXPECT_NE(object, nullptr) << path;
        return object ? object->GetComponent<Engine::UI::Text>() : nullptr;
    }
    static std::string PictureOf(SceneObject* root, const std::string& path) {
        SceneObject* object = root->Find(path);
        EXPECT_NE(object, nullptr) << path;
        return object ? object->GetComponent<Engine::UI::Image>()->GetSprite().path : std::string();
    }

    Engine::Ref<TableLocalization> localization;
    SceneObject* list = nullptr;
};

} // namespace QorvUiTest
