/*
 * Keeps a surface's colour, with its textures and offsets in two separate maps keyed by property
 * name, and reads materials from JSON files. Load hands the cache and a callback to the shared
 * JSON loader; the callback runs Read, which fills a MaterialFile and then applies it to a new
 * Material through the public setters.
 */
#include "engine/render/Material.h"

#include "engine/render/AssetFile.h"
#include "engine/Fields.h"
#include "engine/Log.h"

#include <filesystem>
#include <optional>

namespace Engine {

namespace {

// What a material file holds.
struct MaterialFile {
    std::string name;
    glm::vec4 color{1.0f};
    std::string mainTexture;
    glm::vec2 mainTextureOffset{0.0f};
    ValueDict textures;

    void DeclareFields(FieldVisitor& v) {
        QORV_FIELD(v, name);
        QORV_FIELD(v, color);
        QORV_FIELD(v, mainTexture);
        QORV_FIELD(v, mainTextureOffset);
        QORV_FIELD(v, textures);
    }
};

// Loaded materials by the full path of their file (a changed asset root never mixes them up).
std::map<std::filesystem::path, std::shared_ptr<Material>>& Loaded() {
    static std::map<std::filesystem::path, std::shared_ptr<Material>> loaded;
    return loaded;
}

} // namespace

// The resources path is left out of the list and so starts empty. The texture map is copied but
// its pointers are shared, so both materials show the same Texture objects.
Material::Material(const Material& other)
    : Object(other), name(other.name), color(other.color), textures(other.textures), offsets(other.offsets) {}

Material& Material::operator=(const Material& other) {
    // Without this check, assigning a material to itself would clear its own resources path.
    if (this == &other) return *this;
    name = other.name;
    resourcePath.clear();
    color = other.color;
    textures = other.textures;
    offsets = other.offsets;
    return *this;
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
    auto it = textures.find(property);
    return it == textures.end() ? nullptr : it->second;
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> texture) {
    // Null removes the entry instead of storing it, so the map never holds a null texture.
    if (!texture) {
        if (auto it = textures.find(property); it != textures.end()) textures.erase(it);
        return;
    }
    textures.insert_or_assign(std::string(property), std::move(texture));
}

glm::vec2 Material::GetTextureOffset(std::string_view property) const {
    auto it = offsets.find(property);
    return it == offsets.end() ? glm::vec2(0.0f) : it->second;
}

void Material::SetTextureOffset(std::string_view property, glm::vec2 value) {
    // Independent of the textures: an offset can be set before its texture, and it stays when the
    // texture is cleared.
    offsets.insert_or_assign(std::string(property), value);
}

std::shared_ptr<Material> Material::Load(std::string_view resourcePath) {
    return RenderDetail::LoadJsonAsset(Loaded(), "Material", resourcePath, FileExtension,
                                       [&](const ValueDict& document, const std::string& file) {
                                           return Read(document, file, resourcePath);
                                       });
}

std::shared_ptr<Material> Material::Read(const ValueDict& document, const std::string& file,
                                         std::string_view resourcePath) {
    MaterialFile data;
    // A bad field keeps its default and is reported: the material still shows.
    ReadFields(data, document, FieldSource{file, {}, "Material"});
    // Without a name in the file, "Custom/Materials/head3_7" is named "head3_7".
    auto material = std::make_shared<Material>(
        data.name.empty() ? std::filesystem::path(resourcePath).filename().string() : data.name);
    material->resourcePath = std::string(resourcePath);
    material->color = data.color;
    // Set before the textures map is walked, so a "_MainTex" path listed there replaces this one.
    if (!data.mainTexture.empty()) material->SetMainTexture(Texture::Load(data.mainTexture));
    material->SetMainTextureOffset(data.mainTextureOffset);
    for (const auto& [property, value] : data.textures) {
        // An entry that is not text is skipped alone; the remaining textures are still read.
        const std::string* path = value.AsText();
        if (!path) {
            Log::Error("Material: '" + file + "': the texture of '" + property + "' is not a path; it is left unset");
            continue;
        }
        material->SetTexture(property, Texture::Load(*path));
    }
    return material;
}

} // namespace Engine
