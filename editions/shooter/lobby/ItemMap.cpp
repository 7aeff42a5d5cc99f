/*
 * Fills one map row from a map entity and writes the player's switching back to that entity.
 * Initialize takes the map from the parameters, draws picture and title, and ties the toggle to
 * the map through a listener. The map is held by a reference that can turn empty, so each use asks
 * for it again and copes with null.
 */
#include "editions/shooter/lobby/ItemMap.h"

#include "core/text/ExtensionMethodsText.h"
#include "core/registry/ExtensionsBase.h"
#include "core/contracts/ILocalization.h"
#include "core/contracts/IMapEntity.h"
#include "data/contracts/IRank.h"
#include "data/contracts/IRankSystem.h"
#include "engine/World.h"

#include <algorithm>
#include <cctype>
#include "editions/shooter/ShooterService.h"

namespace Qorv::UI {

namespace {

std::string Upper(std::string text) {
    // The lambda takes unsigned char because std::toupper is undefined for negative values other
    // than EOF, which a plain char above 127 can become.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// Gives an empty string without a rank service or a current rank; the title's third line then ends
// after its caption.
std::string CurrentRankName() {
    auto* ranks = ShooterService<IRankSystem>(Qorv::StaticType::RankSystem);
    IRank* rank = ranks ? ranks->Current() : nullptr;
    return rank ? ExtensionMethods::Translate(rank->Name()) : std::string();
}

} // namespace

void ItemMap::Initialize(const MessageParameters& parameters) {
    IMapEntity* map = ExtensionMethods::Get<IMapEntity*>(parameters, 0);
    // Stored before the null check: a null map empties the row's reference, so ID() returns 0,
    // while picture and title stay as they were.
    mapEntity.Reset(map);
    if (!map) return;
    using ExtensionMethods::Translate;
    if (Engine::UI::Image* picture = image.Get()) picture->SetSpritePath(map->IconSprite());
    if (Engine::UI::Text* text = title.Get())
        text->SetText(ExtensionMethods::Format("{0}: {1}\n{2}: {3}\n{4}: {5}", Upper(Translate("label_CodeName")),
                                               Translate(map->Name()), Upper(Translate("label_Location")),
                                               Translate(map->Location()), Upper(Translate("label_Rank")),
                                               CurrentRankName()));
    if (Engine::UI::Toggle* switcher = toggle.Get()) {
        // Set without notifying, since a listener from an earlier Initialize may still be attached
        // and would write the value back to the map.
        switcher->SetIsOnWithoutNotify(map->IsAvailable());
        // Drops the listener of an earlier Initialize, so a reused row does not react twice to one
        // switch.
        if (toggleToken) switcher->OnValueChanged().RemoveListener(toggleToken);
        Engine::Ref<ItemMap> self(this);
        // The listener captures a reference instead of this, because the toggle may outlive the
        // row. It reads Map() when it fires, so it acts on the row's current map.
        toggleToken = switcher->OnValueChanged().AddListener([self](bool on) {
            if (ItemMap* row = self.Get())
                if (IMapEntity* entity = row->Map()) entity->SetIsAvailable(on);
        });
    }
}

int ItemMap::ID() const {
    IMapEntity* map = mapEntity.Get();
    return map ? map->ID() : 0;
}

void ItemMap::DestroySelf() {
    // Destroys the owning scene object, not just this component.
    if (Engine::World* world = GetWorld()) world->Destroy(Owner());
}

} // namespace Qorv::UI
