#pragma once

#include "engine/Object.h"
#include "engine/Value.h"
#include "engine/render/Texture.h"

#include <glm/glm.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

/// How a renderer's surface looks: a colour and textures by property name, "_MainTex" being the
/// main texture, each with an offset of its picture (a scrolling beam moves its main texture's).
/// A material is shared by the renderers that use it; a renderer's own instance is a copy (see
/// Renderer::Material), so a material is copyable and a copy is a distinct object.
///
/// A material file is a JSON object under the asset root named by its resources path plus
/// ".material.json" ("Custom/Materials/head3_7" names "Custom/Materials/head3_7.material.json"):
///
///   {"name": "head3_7", "color": [1.0, 0.8, 0.6, 1.0], "mainTexture": "Custom/Textures/head3",
///    "mainTextureOffset": [0.0, 0.0], "textures": {"_BumpMap": "Custom/Textures/head3_n"}}
///
/// Every key is optional: the name defaults to the file's, the colour to opaque white.
class Material : public Object {
public:
    /// Property name of the main texture.
    static constexpr std::string_view MainTextureProperty = "_MainTex";
    /// File name ending of material files.
    static constexpr std::string_view FileExtension = ".material.json";

    Material() = default;
    explicit Material(std::string name) : name(std::move(name)) {}
    /// A copy of every setting; the resources path is not copied (the copy is no asset).
    Material(const Material& other);
    Material& operator=(const Material& other);

    std::string Name() const override { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// The resources path it was loaded from; empty for a copy or one made in code.
    const std::string& ResourcePath() const { return resourcePath; }

    /// The colour (red, green, blue, alpha in [0, 1]; opaque white by default).
    glm::vec4 Color() const { return color; }
    void SetColor(glm::vec4 value) { color = value; }

    /// The texture of "_MainTex", or nullptr.
    std::shared_ptr<Texture> MainTexture() const { return GetTexture(MainTextureProperty); }
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture(MainTextureProperty, std::move(texture)); }
    /// The texture of a property, or nullptr when none is set.
    std::shared_ptr<Texture> GetTexture(std::string_view property) const;
    /// Sets the texture of a property (nullptr clears it).
    void SetTexture(std::string_view property, std::shared_ptr<Texture> texture);
    /// Every texture set, by property name.
    const std::map<std::string, std::shared_ptr<Texture>, std::less<>>& Textures() const { return textures; }

    /// The offset of the main texture's picture (0, 0 by default).
    glm::vec2 MainTextureOffset() const { return GetTextureOffset(MainTextureProperty); }
    void SetMainTextureOffset(glm::vec2 value) { SetTextureOffset(MainTextureProperty, value); }
    /// The offset of a property's picture (0, 0 when never set).
    glm::vec2 GetTextureOffset(std::string_view property) const;
    void SetTextureOffset(std::string_view property, glm::vec2 value);

    /// The shared material at a resources path, read at its first request (the same object each
    /// time). A missing file, a refused path or a file that cannot be read gives nullptr after an
    /// error line naming the path; a missing one is looked for again next time. A texture the file
    /// names that cannot be found is reported and left unset.
    static std::shared_ptr<Material> Load(std::string_view resourcePath);

private:
    // The material of a material file's document.
    static std::shared_ptr<Material> Read(const ValueDict& document, const std::string& file,
                                          std::string_view resourcePath);

    std::string name;
    std::string resourcePath;
    glm::vec4 color{1.0f};
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures;
    std::map<std::string, glm::vec2, std::less<>> offsets;
};

} // namespace Engine
