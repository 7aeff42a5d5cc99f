#include "editions/followers/units/Recruiter.h"

#include "editions/followers/data/DataObjectMabbex.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"

#include <string>

namespace Qorv::MABBEX {

glm::vec3 Recruiter::FormationOffset(int index) {
    const int row = index / RowLength + 1;
    const int column = index % RowLength;
    return glm::vec3((static_cast<float>(column) - (RowLength - 1) * 0.5f) * Spacing, 0.0f,
                     -static_cast<float>(row) * Spacing);
}

void Recruiter::SetData(DataUnitMabbex* skin, std::shared_ptr<Engine::Material> value) {
    dataUnit.Reset(skin);
    material = std::move(value);
}

void Recruiter::Init() {
    if (Owner()) sphere.Reset(Owner()->GetComponent<Engine::SphereCollider>());
}

float Recruiter::Radius() const {
    Engine::SphereCollider* found = sphere.Get();
    return found ? found->Radius() : 0.0f;
}

void Recruiter::SetRadius(float radius) {
    if (Engine::SphereCollider* found = sphere.Get()) found->SetRadius(radius);
}

Engine::SceneObject* Recruiter::TakePoint() {
    for (Point& point : points)
        if (!point.taken && point.object.Get()) {
            point.taken = true;
            return point.object.Get();
        }
    Engine::SceneObject* leader = Owner() ? Owner()->Parent() : nullptr;
    if (!leader) return nullptr;
    const int index = static_cast<int>(points.size());
    Engine::SceneObject* made = leader->GetWorld()->CreateObject("FollowPoint_" + std::to_string(index), leader);
    made->SetLocalPosition(FormationOffset(index));
    points.push_back({Engine::Ref<Engine::SceneObject>(made), true});
    return made;
}

void Recruiter::Remove(Engine::SceneObject* point) {
    if (!point) return;
    for (Point& p : points)
        if (p.object.Get() == point) p.taken = false;
}

int Recruiter::TakenPoints() const {
    int n = 0;
    for (const Point& p : points) n += p.taken ? 1 : 0;
    return n;
}

} // namespace Qorv::MABBEX
