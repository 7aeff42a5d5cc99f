#pragma once

#include "editions/followers/data/ReferenceObjectMabbex.h"
#include "engine/Fields.h"

namespace Qorv::MABBEX {

/// A leader effect (ReferenceType::Effects): the effect id the effects service plays. Its icon,
/// when left empty, is "UI/Icons/Effects/" + its id.
/// Designer fields and JSON keys after the base's: "effectId" (-1: none).
class ReferenceEffectMabbex : public ReferenceObjectMabbex {
public:
    int EffectId() const { return effectId; }
    void SetEffectId(int value) { effectId = value; }

    Engine::ValueDict Serialize() const override;
    void Deserealize(const Engine::ValueDict* dictionary) override;
    void DeclareFields(Engine::FieldVisitor& v);

private:
    void DefaultIcon();

    int effectId = -1;
};

} // namespace Qorv::MABBEX
