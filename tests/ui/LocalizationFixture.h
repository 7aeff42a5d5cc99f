#pragma once

// A world with the log captured, the asset root on the shipped assets (the canvas's font) and a
// chosen device language, plus helpers that build a localization service over a table and labels
// on a canvas.

#include "core/text/SystemLanguage.h"
#include "core/text/DeviceLanguage.h"
#include "data/profile/SaveParameter.h"
#include "engine/Assets.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/core/CoreFixture.h"
#include "ui/localization/Localization.h"
#include "ui/localization/LocalizationKey.h"
#include "ui/localization/LocalizedItem.h"
#include "ui/localization/TranslatedValue.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>
#include "tests/support/SourceDir.h"

namespace LocalizationTest {

using namespace Qorv;
using namespace Qorv::UI;
using Engine::SceneObject;
using Engine::UI::Text;

/// A key with texts: Item("iPlay", {{English, "Play"}, {Russian, "Играть"}}).
inline LocalizedItem Item(std::string key, std::vector<std::pair<SystemLanguage, std::string>> texts) {
    LocalizedItem item;
    item.SetKey(std::move(key));
    std::vector<TranslatedValue> values;
    for (auto& [language, text] : texts) values.emplace_back(language, std::move(text));
    item.SetValues(std::move(values));
    return item;
}

class LocalizationFixture : public QorvTest::CoreFixture {
protected:
    LocalizationFixture() : previousRoot(Engine::Assets::Root()) {
        Engine::Assets::SetRoot(std::filesystem::path(Qorv::Testing::SourceDir()) / "assets");
        DeviceLanguage::Set(SystemLanguage::English);
    }
    ~LocalizationFixture() override {
        DeviceLanguage::Set(std::nullopt);
        SetRunsInEditor(false);
        Engine::Assets::SetRoot(previousRoot);
    }

    /// A service over the table, created (so it has picked its language and built its keys) on a
    /// device of the given language.
    Localization* MakeService(std::vector<LocalizedItem> items, std::vector<SystemLanguage> available,
                              SystemLanguage device = SystemLanguage::English, std::string tableFile = {}) {
        DeviceLanguage::Set(device);
        SceneObject* object = world.CreateObject("Localization");
        object->SetActive(false);
        auto* service = object->AddComponent<Localization>();
        service->items = std::move(items);
        service->availableLanguages = std::move(available);
        service->tableFile = std::move(tableFile);
        object->SetActive(true);
        return service;
    }

    /// A root canvas.
    SceneObject* MakeCanvas() {
        SceneObject* canvas = Engine::UI::CreateUIObject(world, "Canvas");
        canvas->AddComponent<Engine::UI::Canvas>();
        return canvas;
    }

    /// A text label showing text, marked localizable when marked is set.
    Text* Label(SceneObject* parent, const std::string& name, const std::string& text, bool marked) {
        SceneObject* object = Engine::UI::CreateUIObject(world, name, parent);
        auto* label = object->AddComponent<Text>();
        label->SetText(text);
        if (marked) object->AddComponent<LocalizationKey>();
        return label;
    }

private:
    std::filesystem::path previousRoot;
};

} // namespace LocalizationTest
