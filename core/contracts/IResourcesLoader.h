#pragma once

#include <string_view>
#include <typeinfo>

namespace Engine {
class Object;
}

namespace Qorv {

/// The resources loader service (StaticType::ResourcesLoader): assets by path, cached per path.
class IResourcesLoader {
public:
    virtual ~IResourcesLoader() = default;
    /// The asset of that type stored at the resources path, or nullptr (no error line) when there
    /// is none. A found asset is cached; a failed load is not.
    virtual Engine::Object* LoadAsset(std::string_view path, const std::type_info& type) = 0;

    /// Typed form of LoadAsset: nullptr also when the asset at the path is of another type.
    template <class T>
    T* Load(std::string_view path) {
        return dynamic_cast<T*>(LoadAsset(path, typeid(T)));
    }
};

} // namespace Qorv
