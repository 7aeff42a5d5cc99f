#pragma once

#include "core/bus/ISubscriber.h"
#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIBase.h"

#include <string>
#include <vector>

namespace Qorv::UI {

class IUIItem;

/// The battle feed: on BattleMessageRequest [first name, second name, action key, icon path, team
/// (, second name's team)(, head shot)] from the router it makes an ItemBattleChat row under `root`
/// (its own object when unset) with the icon loaded through the resources loader. The rows are
/// listed newest first; a row past `maxItems` goes at once, and every row goes `lifeTime` seconds
/// after it came (its timer leaves a row that went earlier alone). A row whose team has no colour
/// is not shown.
///
/// Designer fields after UIBase's: "maxItems", "lifeTime", "root".
class PanelBattleChat : public UIBase, public ISubscriber {
public:
    int maxItems = 4;
    float lifeTime = 6.0f;
    Engine::Ref<Engine::UI::RectTransform> root;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, maxItems);
        QORV_FIELD(v, lifeTime);
        QORV_FIELD(v, root);
    }

    std::string Description() const override;
    void SetDescription(const std::string&) override {}
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    /// The rows shown, newest first (rows destroyed elsewhere drop out).
    std::vector<IUIItem*> Items() const;

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    void AddMessage(const MessageParameters& parameters);
    /// Takes the row out of the list and destroys it; a row no longer listed is left alone.
    void Drop(Engine::Object* row);
    static Engine::Routine DropAfter(Engine::Ref<PanelBattleChat> self, Engine::Ref<Engine::Object> row, float seconds);

    std::vector<Engine::Ref<Engine::Object>> items;
};

} // namespace Qorv::UI
