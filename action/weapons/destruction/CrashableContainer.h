#pragma once

#include "action/weapons/contracts/ICrashableContainer.h"
#include "action/weapons/contracts/IFracturedContainer.h"
#include "core/registry/StaticBehaviour.h"
#include "engine/Fields.h"

#include <map>

namespace Qorv {

class ICrashable;
class IFractured;

/// The crashables by id (StaticType::CrashableContainer), for networked matches: a break asked for
/// here goes to the network events service (Message::DestroyObjectRequest) and comes back from it
/// (Message::DestroyObjectReceive), which is taken only from the match master. Message::ToHangar
/// restores every crashable; a hangar map's Message::LevelLoaded forgets them. Crashables are held
/// weakly: one destroyed reads as absent.
class CrashableContainer : public StaticBehaviour, public ICrashableContainer {
public:
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::CrashableContainer; }

    void AddCrashableObject(ICrashable* object) override;
    bool DestroyRequest(int id) override;
    void DestroyReceive(int id) override;
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    /// The crashable of an id, or nullptr.
    ICrashable* Find(int id) const;
    /// Crashables that still live.
    size_t Count() const;

protected:
    void OnStarted() override;
    void OnDestroyed() override;
    /// The single-device registry neither listens to nor asks the network.
    virtual bool Networked() const { return true; }

    std::map<int, Engine::Ref<ICrashable>> objects;
};

} // namespace Qorv
