#pragma once

#include "editions/shooter/ItemRows.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "ui/pages/Window.h"

#include <string>

namespace Qorv::UI {

/// The weapons of the battle stack as rows, while the result table is held open in battle
/// (Result [true, ResultContext::TabPressed] shows it, Result [false] hides it). When it starts it
/// asks the stack service for its weapons (SetStackElements); the answer [true, weapon ids] makes
/// one row (UIItemType::ItemShopBattle) a weapon under contentConteiner, replacing the last rows.
///
/// Designer fields after Window's: "contentConteiner".
class WindowSlots : public Window {
public:
    Engine::Ref<Engine::SceneObject> contentConteiner;

    void DeclareFields(Engine::FieldVisitor& v) {
        Window::DeclareFields(v);
        QORV_FIELD(v, contentConteiner);
    }

    std::string Description() const override { return "[WindowSlots] " + Owner()->Name(); }
    /// Hears only the messages above: the result table, not the pages, shows and hides it.
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;
    const ItemRows& Rows() const { return rows; }

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    ItemRows rows;
};

} // namespace Qorv::UI
