/*
 * Turns the children of a toon model into slots of alternative parts and keeps one skin texture on
 * its materials. SetValues has to come before Init, since it sets the own-unit flag that Init
 * passes to each slot and the skin list a bot's skin is drawn from. OnStarted runs Init if there
 * are no slots yet, then subscribes to the UI messages that bring NextSkin. Each skin change ends
 * in SetSkin, which checks the index, paints the materials and saves the choice.
 */
#include "action/units/customization/CustomizationToon.h"

#include "action/units/customization/CustomizationItem.h"
#include "core/text/ExtensionMethodsText.h"
#include "core/registry/ExtensionsBase.h"
#include "data/profile/SaveParameterExtensions.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Random.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cctype>

namespace Qorv {

namespace {

std::string Lower(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for the negative values a
    // plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

std::string CustomizationToon::Description() const {
    return "[CustomizationToon] " + (Owner() ? Owner()->Name() : std::string());
}

void CustomizationToon::SetDescription(const std::string& value) {
    if (Owner()) Owner()->SetName(value);
}

Engine::SceneObject* CustomizationToon::Root() {
    // An unset root, or one whose object is gone, is replaced by the owner and kept for later
    // calls.
    if (!root.Get()) root.Reset(Owner());
    return root.Get();
}

void CustomizationToon::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    if (message == Qorv::Message::NextSkin) NextSkin(ExtensionMethods::Get<int32_t>(parameters, 0));
}

void CustomizationToon::SetValues(const std::vector<std::shared_ptr<Engine::Texture>>& textures, bool mine) {
    isMine = mine;
    if (!skins) skins = std::make_unique<std::vector<std::shared_ptr<Engine::Texture>>>();
    skins->insert(skins->end(), textures.begin(), textures.end());
    Engine::Log::Info(ExtensionMethods::Format("{0} - set skins: {1}", Owner()->Name(), static_cast<int32_t>(textures.size())),
                      Owner());
    // The stored index is checked against the whole list, after the append: with 3 skins a stored
    // 5 shows skin 0.
    const int32_t stored = ExtensionMethods::Get(SaveKey::Skin, 0);
    SetSkin(stored >= 0 && stored < static_cast<int32_t>(skins->size()) ? stored : 0);
}

const std::vector<std::shared_ptr<Engine::Material>>& CustomizationToon::Materials() {
    // The flag is set only once a root exists, so an early call without one returns an empty list
    // and a later call still gathers. Renderers added after the gathering are not picked up.
    if (!materialsRead && Root()) {
        materialsRead = true;
        for (Engine::SkinnedMeshRenderer* skin : Root()->GetComponentsInChildren<Engine::SkinnedMeshRenderer>(true))
            for (auto& material : skin->Materials())
                if (material) materials.push_back(material);
    }
    return materials;
}

void CustomizationToon::SetSkin(int index) {
    const std::string name = Owner() ? Owner()->Name() : std::string();
    if (!skins) {
        Engine::Log::Error(ExtensionMethods::Format("{0} - Skins is Null!", name), Owner());
        return;
    }
    if (skins->empty()) {
        Engine::Log::Error(ExtensionMethods::Format("{0} - Skins count is 0!", name), Owner());
        return;
    }
    if (index < 0 || index >= static_cast<int>(skins->size())) {
        Engine::Log::Error(ExtensionMethods::Format("{0} - skin {1} is not among the {2} skins!", name, index,
                                                    static_cast<int32_t>(skins->size())),
                           Owner());
        return;
    }
    const std::shared_ptr<Engine::Texture>& skin = (*skins)[static_cast<size_t>(index)];
    for (const auto& material : Materials()) material->SetMainTexture(skin);
    Engine::Log::Info("SkinSet", Owner());
    ExtensionsBase::Reaction(Qorv::StaticType::UI, Qorv::Message::SkinSet, {skin.get()});
    if (isMine) ExtensionMethods::Set(SaveKey::Skin, static_cast<int32_t>(index));
}

void CustomizationToon::NextSkin(int direction) {
    const int count = skins ? static_cast<int>(skins->size()) : 0;
    // With 3 skins a first step of 1 goes from -1 to 0, a step of -1 from 0 gives 2, and a step of
    // 1 from 2 gives 0. Without skins SetSkin logs the error.
    currentSkin += direction;
    if (currentSkin < 0) currentSkin = count - 1;
    if (currentSkin > count - 1) currentSkin = 0;
    SetSkin(currentSkin);
}

void CustomizationToon::Init() {
    // The map points at objects owned by slots, so both are emptied together; otherwise a rebuild
    // would add items through pointers to destroyed slots.
    slots.clear();
    dictionarySlots.clear();
    Engine::SceneObject* parent = Root();
    if (!parent) return;
    for (CustomizeType parameter : customizationParameters) {
        const std::string kind = Lower(std::string(ToString(parameter)));
        for (Engine::SceneObject* child : parent->Children()) {
            const std::string childName = Lower(child->Name());
            if (childName.find(kind) == std::string::npos) continue;
            // The reference lets the new slot be written straight into the map. A kind that no
            // child's name contains never gets here and so has no slot.
            CustomizationSlot*& slot = dictionarySlots[parameter];
            if (!slot) {
                slots.push_back(std::make_unique<CustomizationSlot>(parameter, isMine));
                slot = slots.back().get();
            }
            // The last active child of a slot is its current item.
            slot->Add(std::make_unique<CustomizationItem>(childName, child), child->ActiveSelf());
        }
    }
    for (const auto& slot : slots) {
        if (isMine) slot->Load();
        else slot->Randomize();
    }
    if (!isMine) SetSkin(Engine::Random::Range(0, skins ? static_cast<int>(skins->size()) : 0));
    std::vector<ICustomizationSlot*> list;
    for (const auto& slot : slots) list.push_back(slot.get());
    ExtensionsBase::Reaction(Qorv::StaticType::UI, Qorv::Message::ItemsInited, {list});
}

void CustomizationToon::OnStarted() {
    if (!Inited()) Init();
    ExtensionsBase::AddSubscriber(Qorv::StaticType::UI, this);
}

void CustomizationToon::OnDestroyed() { ExtensionsBase::RemoveSubscriber(Qorv::StaticType::UI, this); }

} // namespace Qorv
