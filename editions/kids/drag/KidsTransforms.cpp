/*
 * Moves objects between parents, converts points and rotations, and loads sprites for the kids'
 * drag code, answering missing arguments with an early return or a neutral value.
 */
#include "editions/kids/drag/KidsTransforms.h"

#include "engine/SceneObject.h"
#include "ui/tweens/Angles.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Qorv::ZIVIDA {

void ReparentKeepingPlace(Engine::SceneObject* object, Engine::SceneObject* parent) {
    if (!object) return;
    if (object->Parent() == parent) return;
    // Read before the parent changes, because world values depend on the parent chain; they are
    // written back once the move has succeeded.
    const glm::vec3 position = object->Position();
    const glm::quat rotation = object->Rotation();
    if (!object->SetParent(parent)) return;
    object->SetPosition(position);
    object->SetRotation(rotation);
}

glm::vec3 ToLocal(Engine::SceneObject* parent, glm::vec3 world) {
    if (!parent) return world;
    // The fourth component of 1 makes the parent's translation count, as a point needs.
    return glm::vec3(glm::inverse(parent->LocalToWorld()) * glm::vec4(world, 1.0f));
}

glm::vec3 WorldEuler(Engine::SceneObject* object) {
    return object ? UI::Angles::FromRotation(object->Rotation()) : glm::vec3(0.0f);
}

} // namespace Qorv::ZIVIDA

#include "content/SpriteAsset.h"
#include "core/contracts/IResourcesLoader.h"
#include "engine/ui/Image.h"

namespace Qorv::ZIVIDA {

bool LoadSprite(IResourcesLoader* loader, Engine::UI::Image* image, const std::string& path) {
    if (!loader || !image || path.empty()) return false;
    SpriteAsset* sprite = loader->Load<SpriteAsset>(path);
    if (!sprite) return false;
    image->SetSprite(sprite->Sprite());
    return true;
}

} // namespace Qorv::ZIVIDA
