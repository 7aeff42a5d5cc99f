#pragma once

#include "core/bus/ISubscriber.h"
#include "core/bus/Message.h"
#include "core/bus/MessageParameters.h"
#include "data/profile/SaveKey.h"
#include "data/profile/SaveParameter.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Toggle.h"
#include "ui/SubscriberSender.h"
#include "ui/UIBase.h"

#include <memory>
#include <string>
#include <vector>

namespace Qorv::UI {

/// A group of toggles with one selected, whose index is kept in the stored settings under saveKey
/// and announced with message [index] through the UI service. Each toggle carries a ToggleReactor
/// whose Select the template binds to the toggle's change event; switching a toggle on selects it.
/// The stored index is restored each time ReInit runs, held to the toggles there are (and stored
/// so).
///
/// Designer fields after UIBase's: "toggles" (empty: the toggles of its object and its active
/// children), "message" (None), "saveKey" (None), "current" (0).
class ToggleContainer : public UIBase, public SubscriberSender, public ISubscriber {
public:
    std::vector<Engine::Ref<Engine::UI::Toggle>> toggles;
    Qorv::Message message = Qorv::Message::None;
    Qorv::SaveKey saveKey = Qorv::SaveKey::None;
    int current = 0;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, toggles);
        QORV_FIELD(v, message);
        QORV_FIELD(v, saveKey);
        QORV_FIELD(v, current);
    }

    /// "[ToggleContainer] " + the object's name; writing it renames the object.
    std::string Description() const override;
    void SetDescription(const std::string& value) override;
    /// Does nothing.
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    /// Fills toggles when empty; each toggle i joins the group on the container's object and its
    /// reactor gets this container and index i; then Load.
    void ReInit();
    /// Selects the toggle at index (held to the toggles there are) when it is on; then stores and
    /// announces the selection, so a toggle that is off announces the previous one again. Without
    /// toggles it only logs.
    void Select(int index);

    /// Restores the stored index (held to 0 .. toggles - 1) and switches that toggle on, which
    /// selects it through its reactor (or selects it at once when it is already on).
    virtual void Load();
    /// Stores current at once.
    virtual void Save();
    /// Announces index: message [index] to the subscribers.
    virtual void SelectToggle(int index);

protected:
    /// Subscribes to the UI service, adds it to its own subscribers, then ReInit.
    void OnStarted() override;
    /// Leaves the UI service.
    void OnDestroyed() override;
    /// Replaces the stored setting the index is kept in (a subclass that refines the key).
    void SetParameter(std::shared_ptr<SaveParameter> value) { parameter = std::move(value); }

    /// The stored setting: a SaveInt under saveKey, made at first use.
    std::shared_ptr<SaveParameter> Parameter();

private:

    std::shared_ptr<SaveParameter> parameter;
};

} // namespace Qorv::UI
