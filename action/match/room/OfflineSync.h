#pragma once

#include "action/units/contracts/ISync.h"
#include "core/bus/SubscriberSender.h"
#include "engine/Behaviour.h"

#include <string>

namespace Qorv {

/// The sync view the offline room puts on every unit it spawns: each unit of the room is simulated
/// on this device (IsLocal); IsMine only for this device's player. The view id is the one the room
/// gave it, and identifies the unit to the match service.
class OfflineSync : public Engine::Behaviour, public SubscriberSender, public ISync {
public:
    std::string Description() const override { return "[OfflineSync] " + nickName; }
    void SetDescription(const std::string&) override {}
    bool IsLocal() const override { return true; }
    bool IsMine() const override { return isMine; }
    int ViewID() const override { return viewId; }
    std::string NickName() const override { return nickName; }
    int Team() const override { return team; }

    /// Set once by the room when it spawns the unit.
    void Init(int viewId, std::string nickName, int team, bool isMine);

private:
    int viewId = 0;
    std::string nickName;
    int team = 0;
    bool isMine = false;
};

} // namespace Qorv
