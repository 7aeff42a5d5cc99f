/*
 * Stands in where an IAI is required but no behaviour is wanted. The setters store plain values
 * that the getters hand back, and nothing in the class acts on them: enabling it or giving it a
 * path starts no movement.
 */
#pragma once

#include "action/units/contracts/IAI.h"
#include "engine/Object.h"

#include <string>
#include <vector>

namespace Qorv::BOTS {

/// A brain that does nothing: it keeps its values and ignores every hook and subscriber.
class EmptyAI : public Engine::Object, public virtual IAI {
public:
    bool Main() const override { return main; }
    void SetMain(bool value) override { main = value; }
    bool Enabled() const override { return enabled; }
    void SetEnabled(bool value) override { enabled = value; }
    int Team() const override { return team; }
    void SetTeam(int value) { team = value; }
    // Refers to the brain's own list, so a later SetPath changes what the caller sees; copy it to
    // keep the old path.
    const std::vector<glm::vec3>& Path() const override { return path; }
    void SetPath(std::vector<glm::vec3> value) override { path = std::move(value); }
    void OnDestroyed() override {}
    void OnCreated() override {}
    void OnStarted() override {}
    void OnFrame() override {}
    void OnDrawSelected() override {}

    std::string Description() const override { return description; }
    void SetDescription(const std::string& value) override { description = value; }
    // Stays empty even after AddSubscriber, which drops its argument.
    std::vector<ISubscriber*> Subscribers() const override { return {}; }
    void AddSubscriber(ISubscriber*) override {}
    void RemoveSubscriber(ISubscriber*) override {}
    void Event(Qorv::Message, const MessageParameters&) override {}

private:
    bool main = false;
    bool enabled = false;
    int team = 0;
    std::string description;
    std::vector<glm::vec3> path;
};

} // namespace Qorv::BOTS
