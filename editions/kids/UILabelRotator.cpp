/*
 * Keeps a list of map icons and rewrites their z rotation from a coroutine while the map scrolls.
 * Icons enter through AddLocation, which fixes the scale from the first one; Tilting then walks
 * the list and yields until the next frame. Both adding an icon and enabling the object go through
 * Restart, which stops the old coroutine first so that two never run side by side.
 */
#include "editions/kids/UILabelRotator.h"

#include "editions/kids/ItemLocationIcon.h"
#include "engine/SceneObject.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

namespace Qorv::ZIVIDA {

// With a 200 wide cell, spacing 50 and rotAngle 180, delta is 180 / 300 = 0.6. An icon at -100 in
// a layout at 0 stands upright, one at 0 turns 60 degrees, and one at 100 would reach 120 and is
// held at 90.
float UILabelRotator::Tilt(float delta, float localX, float cell, float layoutX) {
    return std::clamp(delta * (localX + cell * 0.5f + layoutX), -90.0f, 90.0f);
}

Engine::UI::RectTransform* UILabelRotator::Rect() {
    if (!rect)
        if (Engine::UI::HorizontalLayoutGroup* group = layout.Get()) rect.Reset(Engine::UI::RectTransform::Of(group->Owner()));
    return rect.Get();
}

void UILabelRotator::AddLocation(UI::ItemLocationIcon* icon) {
    if (!icon) return;
    // An empty optional means that no icon has come yet. Later icons reuse this scale even if
    // their width differs, and a zero span gives no tilt instead of a division by zero.
    if (!locations) {
        locations.emplace();
        cellSize = icon->Width();
        const float spacing = layout ? layout->Spacing() : 0.0f;
        const float span = cellSize + 2.0f * spacing;
        angleDelta = span != 0.0f ? rotAngle / span : 0.0f;
    }
    locations->emplace_back(icon);
    Restart();
}

void UILabelRotator::OnEnabled() { Restart(); }

void UILabelRotator::Restart() {
    updateLabels.Stop();
    if (Owner() && Owner()->ActiveInHierarchy())
        updateLabels = StartRoutine(Tilting(Engine::Ref<UILabelRotator>(this)));
}

Engine::Routine UILabelRotator::Tilting(Engine::Ref<UILabelRotator> self) {
    for (;;) {
        UILabelRotator* rotator = self.Get();
        if (!rotator) co_return;
        if (!rotator->locations) {
            co_await Engine::WaitSeconds{0.05f};
            continue;
        }
        for (size_t i = 0; i < rotator->locations->size(); ++i) {
            rotator = self.Get();
            if (!rotator) co_return;
            Engine::UI::RectTransform* layoutRect = rotator->Rect();
            if (!layoutRect) {
                co_await Engine::WaitSeconds{0.1f};
                continue;
            }
            UI::ItemLocationIcon* icon = (*rotator->locations)[i].Get();
            Engine::SceneObject* turned = icon ? icon->Rotator() : nullptr;
            if (!icon || !turned) continue;
            rotator->targetAngle = Tilt(rotator->angleDelta, icon->Owner()->LocalPosition().x, rotator->cellSize,
                                        layoutRect->Owner()->LocalPosition().x);
            // The x and y angles are read back and kept, so just z is replaced; glm works in
            // radians, hence the conversions both ways.
            const glm::vec3 euler = glm::degrees(glm::eulerAngles(turned->LocalRotation()));
            turned->SetLocalRotation(glm::quat(glm::radians(glm::vec3(euler.x, euler.y, rotator->targetAngle))));
        }
        co_await Engine::NextFrame{};
    }
}

} // namespace Qorv::ZIVIDA
