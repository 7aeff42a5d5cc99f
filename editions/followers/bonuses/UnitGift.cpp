/*
 * Dresses a gift from its two data records and settles what taking it brings. Init resolves the
 * records through DataUnitGift and picks the look; Get later uses the counter that Init stored.
 */
#include "editions/followers/bonuses/UnitGift.h"

#include "core/registry/ExtensionsBase.h"
#include "core/contracts/IEffects.h"
#include "core/types/Page.h"
#include "data/DataLookups.h"
#include "data/player/DataLong.h"
#include "editions/followers/bonuses/DataUnitGift.h"
#include "editions/followers/data/DataObjectsMabbex.h"
#include "engine/SceneObject.h"
#include "engine/Random.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace Qorv::MABBEX {

// A lookup that finds nothing is not remembered: the next call tries again.
Qorv::DataLong* DataUnitGift::DataLong() {
    if (!dataLong.Get()) dataLong.Reset(ExtensionsBase::GetData<Qorv::DataLong>(ReferenceType::Longs, dataLongId));
    return dataLong.Get();
}

DataUnitMabbex* DataUnitGift::DataUnit() {
    if (!dataUnit.Get()) dataUnit.Reset(ExtensionsBase::GetData<DataUnitMabbex>(ReferenceType::Units, dataUnitId));
    return dataUnit.Get();
}

void UnitGift::DeclareFields(Engine::FieldVisitor& v) {
    QORV_FIELD(v, variants);
    QORV_FIELD(v, filter);
    QORV_FIELD(v, renderer);
    QORV_FIELD(v, getEffect);
}

// Call it before Get: without the stored counter a gift taken by the player raises nothing and
// opens no page.
void UnitGift::Init(DataUnitGift& gift) {
    dataLong.Reset(gift.DataLong());
    dataUnit.Reset(gift.DataUnit());
    // Without a counter record the name shows the id the gift asked for.
    if (Owner()) Owner()->SetName("gift[" + (dataLong.Get() ? dataLong.Get()->ReferenceId() : gift.dataLongId) + "]");
    Engine::MeshFilter* shownFilter = filter.Get();
    if (!shownFilter) {
        if (variants.empty()) return;
        // The upper bound is exclusive: three variants give an index from 0 to 2.
        const size_t pick = static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(variants.size())));
        if (Engine::SceneObject* look = variants[pick].Get()) look->SetActive(true);
        return;
    }
    ReferenceUnitMabbex* reference = dataUnit.Get() ? dataUnit.Get()->Reference() : nullptr;
    if (!reference) return;
    shownFilter->SetSharedMesh(reference->MeshNA());
    if (Engine::MeshRenderer* shown = renderer.Get()) shown->SetSharedMaterial(reference->Material());
    // A skin without a kind uses the usual label; a podium lacking the named child simply shows
    // none.
    const std::string label = reference->TypeUnit().empty() ? "label_usual" : reference->TypeUnit();
    if (Owner())
        if (Engine::SceneObject* podium = Owner()->Find("Podium/" + label)) podium->SetActive(true);
}

void UnitGift::Get(bool mine) {
    Engine::SceneObject* object = Owner();
    if (!object) return;
    object->SetActive(false);
    if (mine)
        if (Qorv::DataLong* counter = dataLong.Get()) {
            // The count is raised before GetText is called for the congratulation page.
            counter->Increment(1);
            if (ExtensionsBase::Exists(StaticType::UI))
                ExtensionsBase::Reaction(StaticType::UI, Message::RequestPage,
                                         MessageParameters(Page::Congratulation, counter->GetText(), glm::vec4(1.0f)));
        }
    // The effect plays for a rival's take too.
    if (getEffect != -1 && ExtensionsBase::Exists(StaticType::Effects))
        if (auto* effects = ExtensionsBase::Instance<IEffects>(StaticType::Effects))
            effects->Play(getEffect, object->Position(), glm::quat(1, 0, 0, 0));
}

} // namespace Qorv::MABBEX
