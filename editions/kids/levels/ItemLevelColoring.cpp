/*
 * Starts a colouring picture only when its colours can all be spent on its parts, and answers a
 * tip by pulsing the matching colour holder. InitLevel links the parts to the level and counts
 * them by kind, checks the asset's colours against those counts, and only then lets the column
 * build its items. Each failed check logs an error and returns with `started` still unset. OnError
 * works on the holders of that same column, so it does nothing without one.
 */
#include "editions/kids/levels/ItemLevelColoring.h"

#include "content/ObjectTemplate.h"
#include "core/bus/MessageParameters.h"
#include "core/contracts/IResourcesLoader.h"
#include "editions/kids/KidsAssets.h"
#include "editions/kids/LevelObjectBase.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "ui/tweens/TweenExtensions.h"
#include "editions/kids/DataLocation.h"
#include "editions/kids/colour/ItemClickable.h"
#include "editions/kids/levels/LevelObjectColoring.h"
#include "editions/kids/levels/ReadLevelAsset.h"
#include "editions/kids/drag/TypedItem.h"
#include "editions/kids/containers/UIVerticalQueue.h"

#include <map>

namespace Qorv::ZIVIDA {

namespace {

// The tip's swell: 0.2 of a scale, 0.2 s each way.
constexpr float SwellBy = 0.2f;

constexpr float SwellTime = 0.2f;

std::string FileOf(const LevelObjectBase* obj) { return obj ? obj->Name() + ".json" : std::string("(no asset)"); }

} // namespace

void ItemLevelColoring::InitLevel(LevelObjectBase* obj, DataLocation* locationData) {
    ItemLevel::InitLevel(obj, locationData);
    const std::string who = "[ItemLevelColoring] " + Name();
    // Counts the entries of the list, empty references included, whereas the per-kind counts below
    // take only parts that exist.
    clickableCount = static_cast<int>(clickable.size());
    std::map<ItemTypes, int> parts;
    for (const auto& part : clickable)
        if (UI::ItemClickable* p = part.Get()) {
            p->SetLevel(this);
            ++parts[p->Type()];
        }
    std::optional<LevelObjectColoring> asset = ReadLevelAsset<LevelObjectColoring>(obj, "LevelObjectColoring", who);
    if (!asset) return;
    const std::string file = FileOf(obj);
    IResourcesLoader* loader = ResourcesLoader();
    ObjectTemplate* found = loader && IsInsideAssets(asset->selectableObjectTemplate, who)
                                ? loader->Load<ObjectTemplate>(asset->selectableObjectTemplate)
                                : nullptr;
    itemTemplate.Reset(found);
    if (!found) {
        Engine::Log::Error(who + ": " + file + ": no colour template at \"" + asset->selectableObjectTemplate +
                               "\"; the level does not start",
                           this);
        return;
    }
    if (asset->selectableObjects.empty()) {
        Engine::Log::Error(who + ": " + file + ": \"selectableObjects\" holds no colour; the level does not start", this);
        return;
    }
    // The level ends when every colour is used up: each colour needs uncoloured parts of its kind.
    std::map<ItemTypes, int> uses;
    for (size_t i = 0; i < asset->selectableObjects.size(); ++i) {
        const TypedItem& colour = asset->selectableObjects[i];
        // Entries of the same kind share one stock of parts. With 5 parts of a kind, a first entry
        // with 3 uses leaves 2, so a second entry asking for 3 is refused. A negative count means
        // unlimited uses and is refused whatever is left; zero passes.
        const int have = parts[colour.type] - uses[colour.type];
        if (colour.useCount < 0 || colour.useCount > have) {
            Engine::Log::Error(who + ": " + file + ": selectableObjects[" + std::to_string(i) + "] (" +
                                   ToString(colour.type) + ") asks for " +
                                   (colour.useCount < 0 ? std::string("unlimited uses") : std::to_string(colour.useCount) + " uses") +
                                   ", the picture has " + std::to_string(have) +
                                   " parts of its kind left for it; the level could not end and does not start",
                               this);
            return;
        }
        uses[colour.type] += colour.useCount;
    }
    UIVerticalQueue* column = queue.Get();
    if (!column) {
        Engine::Log::Error(who + ": no colour container; the level does not start", this);
        return;
    }
    // Reached only after every check has passed, and set before Init, so Started() already reads
    // true while the column deals its colours.
    started = true;
    column->Init(this, asset->selectableObjects, found);
}

void ItemLevelColoring::OnError(const MessageParameters& parameters) {
    const ItemTypes kind = ExtensionMethods::Get<ItemTypes>(parameters, 0);
    UIVerticalQueue* column = queue.Get();
    if (!column) return;
    Engine::SceneObject* holder = nullptr;
    float base = 1.0f;
    if (!column->GetContainerTransf(kind, holder, base) || !holder) return;
    // The shrink starts about 0.2 s later, when the holder may be gone. The callback therefore
    // keeps a reference it can test instead of the raw pointer.
    Engine::Ref<Engine::SceneObject> target(holder);
    // Both tweens aim at absolute scales built from the base the column reported: a base of 1.0
    // goes to 1.2 and back to exactly 1.0.
    UI::TweenExtensions::TweenScale(holder, [target, base] {
        if (Engine::SceneObject* h = target.Get())
            UI::TweenExtensions::TweenScale(h, nullptr, base, SwellTime, UI::TweenMode::OneWay, 1);
    }, base + SwellBy, SwellTime, UI::TweenMode::OneWay, 1);
}

} // namespace Qorv::ZIVIDA
