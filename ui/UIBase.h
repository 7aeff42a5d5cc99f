#pragma once

#include "core/files/ReferenceType.h"
#include "core/components/SceneBehaviourBase.h"
#include "data/DataLookups.h"
#include "engine/Fields.h"
#include "engine/Ref.h"

#include <string>

namespace Engine::UI {
class RectTransform;
}

namespace Qorv {
class DataTutorial;
class IMainCamera;
class IResourcesLoader;
}

namespace Qorv::UI {

/// Base of every own behaviour on the UI canvas: caches the element's rectangle when it is created
/// and gives lazily looked-up services (the UI and payer getters come from SceneBehaviourBase).
/// Subclasses that override OnCreated or Init call the base first.
///
/// Designer field: "dataTutorialId" (the tutorial record DataTutorial reads, "tutorials.main").
class UIBase : public SceneBehaviourBase {
public:
    /// Id of the tutorial record that DataTutorial reads.
    std::string dataTutorialId = "tutorials.main";

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, dataTutorialId);
    }

    /// Caches the own rectangle once (later calls do nothing).
    virtual void Init();
    /// True once Init has run.
    bool Inited() const { return inited; }
    /// The element's own rectangle, or nullptr when its object has none.
    Engine::UI::RectTransform* RectTransform() const { return rectTransform.Get(); }
    /// The x and y of the rectangle's size delta (0 without a rectangle).
    float Width() const;
    float Height() const;

    /// The main-camera service (StaticType::MainCamera), cached, or nullptr.
    IMainCamera* MainCamera();
    /// The resources loader (StaticType::ResourcesLoader), cached, or nullptr.
    IResourcesLoader* ResourcesLoader();
    /// The player's tutorial record of id dataTutorialId (ReferenceType::Tutorials), cached, or nullptr.
    Qorv::DataTutorial* DataTutorial();

    /// The data lookups of ExtensionsBase: a player record or collection, a designer record or
    /// collection, or nullptr.
    template <class T>
    static T* GetData(ReferenceType type, const std::string& id) {
        return ExtensionsBase::GetData<T>(type, id);
    }
    template <class T>
    static T* GetDatas(ReferenceType type) {
        return ExtensionsBase::GetDatas<T>(type);
    }
    template <class T>
    static T* GetRef(ReferenceType type, const std::string& id) {
        return ExtensionsBase::GetRef<T>(type, id);
    }
    template <class T>
    static T* GetRefs(ReferenceType type) {
        return ExtensionsBase::GetRefs<T>(type);
    }

protected:
    /// Runs Init.
    void OnCreated() override;

private:
    Engine::Ref<Engine::UI::RectTransform> rectTransform;
    bool inited = false;
    Engine::Ref<IMainCamera> mainCamera;
    Engine::Ref<IResourcesLoader> resourcesLoader;
    Engine::Ref<Qorv::DataTutorial> dataTutorial;
};

} // namespace Qorv::UI
