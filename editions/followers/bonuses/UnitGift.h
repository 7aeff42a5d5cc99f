#pragma once

#include "action/weapons/contracts/IUnitGift.h"
#include "core/components/SceneBehaviourBase.h"
#include "engine/Fields.h"
#include "engine/Ref.h"

#include <vector>

namespace Engine {
class MeshFilter;
class MeshRenderer;
class SceneObject;
} // namespace Engine

namespace Qorv {
class DataLong;
}

namespace Qorv::MABBEX {

class DataUnitGift;
class DataUnitMabbex;

/// A skin gift on the ground (the template "Prefabs/Gifts/unit_gift"): it shows the skin's podium
/// mesh and material and the podium label of the skin's kind, or one of its looks when it has no
/// mesh filter. Taken by the player's leader it raises its counter and congratulates; taken by a
/// rival it only leaves the ground. A taken gift is deactivated; the round destroys it later.
/// Designer fields: "variants", "filter", "renderer", "getEffect" (-1: none).
class UnitGift : public SceneBehaviourBase, public IUnitGift {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> variants;
    Engine::Ref<Engine::MeshFilter> filter;
    Engine::Ref<Engine::MeshRenderer> renderer;
    int getEffect = -1;

    void DeclareFields(Engine::FieldVisitor& v);

    void Init(DataUnitGift& gift);
    /// A band leader touched it; mine: the player's.
    void Get(bool mine);

    Qorv::DataLong* DataLong() const { return dataLong.Get(); }
    DataUnitMabbex* DataUnit() const { return dataUnit.Get(); }

private:
    Engine::Ref<Qorv::DataLong> dataLong;
    Engine::Ref<DataUnitMabbex> dataUnit;
};

} // namespace Qorv::MABBEX
