/*
 * Switches a single image on its own object on and off to catch touches or let them through, and
 * lets any caller do so through the registry, where a missing blocker or image makes the call do
 * nothing.
 */
#include "editions/kids/InputBlock.h"

#include "core/registry/ExtensionsBase.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"

namespace Qorv::ZIVIDA {

Engine::UI::Image* InputBlock::Image() {
    if (!image && Owner()) image.Reset(Owner()->GetComponent<Engine::UI::Image>());
    return image.Get();
}

void InputBlock::OnStarted() { Unblock(); }

void InputBlock::Block() {
    if (Engine::UI::Image* blocker = Image()) blocker->SetEnabled(true);
}

void InputBlock::Unblock() {
    if (Engine::UI::Image* blocker = Image()) blocker->SetEnabled(false);
}

// Reads the stored reference without looking the image up, so it answers false until Block or
// Unblock has fetched it; OnStarted does that through Unblock.
bool InputBlock::Blocked() const {
    const Engine::UI::Image* blocker = image.Get();
    return blocker && blocker->Enabled();
}

void InputBlock::BlockInput() {
    if (!ExtensionsBase::Exists(Qorv::StaticType::InputBlock)) return;
    if (auto* block = ExtensionsBase::Instance<InputBlock>(Qorv::StaticType::InputBlock)) block->Block();
}

void InputBlock::UnblockInput() {
    if (!ExtensionsBase::Exists(Qorv::StaticType::InputBlock)) return;
    if (auto* block = ExtensionsBase::Instance<InputBlock>(Qorv::StaticType::InputBlock)) block->Unblock();
}

} // namespace Qorv::ZIVIDA
