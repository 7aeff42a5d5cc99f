/*
 * Gives UI behaviours their own rectangle and a few services, held in references after the first
 * successful lookup. OnCreated runs Init; until then the rectangle reference is empty, so Width
 * and Height report 0.
 */
#include "ui/UIBase.h"

#include "core/contracts/IMainCamera.h"
#include "core/contracts/IResourcesLoader.h"
#include "core/files/ReferenceType.h"
#include "core/registry/StaticType.h"
#include "data/DataLookups.h"
#include "data/player/DataTutorial.h"
#include "engine/ui/RectTransform.h"

namespace Qorv::UI {

void UIBase::OnCreated() { Init(); }

void UIBase::Init() {
    // The flag is set even when the object had no rectangle, so a rectangle added later is not
    // picked up by calling Init again.
    if (inited) return;
    rectTransform.Reset(Engine::UI::RectTransform::Of(Owner()));
    inited = true;
}

float UIBase::Width() const {
    Engine::UI::RectTransform* rect = rectTransform.Get();
    return rect ? rect->SizeDelta().x : 0.0f;
}

float UIBase::Height() const {
    Engine::UI::RectTransform* rect = rectTransform.Get();
    return rect ? rect->SizeDelta().y : 0.0f;
}

IMainCamera* UIBase::MainCamera() { return Cached<IMainCamera>(mainCamera, Qorv::StaticType::MainCamera); }

IResourcesLoader* UIBase::ResourcesLoader() {
    return Cached<IResourcesLoader>(resourcesLoader, Qorv::StaticType::ResourcesLoader);
}

Qorv::DataTutorial* UIBase::DataTutorial() {
    // While the cached record lives, a changed dataTutorialId has no effect. A failed lookup
    // caches nullptr, so the next call searches again.
    if (Qorv::DataTutorial* cached = dataTutorial.Get()) return cached;
    Qorv::DataTutorial* found = ExtensionsBase::GetData<Qorv::DataTutorial>(ReferenceType::Tutorials, dataTutorialId);
    dataTutorial.Reset(found);
    return found;
}

} // namespace Qorv::UI
