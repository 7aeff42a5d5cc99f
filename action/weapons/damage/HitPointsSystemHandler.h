#pragma once

#include "action/weapons/contracts/IHitPointsSystemHandler.h"
#include "core/components/SceneBehaviourBase.h"

#include <string>

namespace Qorv {

class INetPlayer;

/// The unit's identity as its hit points see it: IsMine, Team and OwnerID of the object's
/// INetPlayer. Description "[HitPointsSystemHandler] " + the object's name; ignores messages.
class HitPointsSystemHandler : public SceneBehaviourBase, public IHitPointsSystemHandler {
public:
    std::string Description() const override { return "[HitPointsSystemHandler] " + Owner()->Name(); }
    void SetDescription(const std::string&) override {}
    void Reaction(Qorv::Message, const MessageParameters&) override {}

    bool IsMine() const;
    int Team() const;
    int OwnerID() const;

private:
    INetPlayer* NetPlayer() const;
    mutable Engine::Ref<INetPlayer> netPlayer;
};

} // namespace Qorv
