/*
 * Collects assets in memory and packs them into a zip whose manifest carries the names, types and
 * SHA-256 digests that Bundle::Open checks. The adding calls and SetManifest only store; the work
 * happens in Finish, which changes no member and so can be called again after more assets. Names
 * are not checked against Bundle::SafeName here.
 */
#include "engine/bundles/BundleWriter.h"

#include "engine/Log.h"
#include "engine/bundles/Bundle.h"
#include "engine/bundles/Sha256.h"

#include <nlohmann/json.hpp>
#include <zip.h>

#include <utility>

namespace Engine {

void BundleWriter::Add(std::string name, std::string type, std::string bytes) {
    items.push_back({std::move(name), std::move(type), std::move(bytes), true});
}

void BundleWriter::AddRaw(std::string name, std::string bytes) {
    items.push_back({std::move(name), {}, std::move(bytes), false});
}

void BundleWriter::SetManifest(std::string text) { manifest = std::move(text); }

std::string BundleWriter::Finish() const {
    nlohmann::json list = nlohmann::json::array();
    for (const Item& item : items)
        if (item.listed) list.push_back({{"name", item.name}, {"type", item.type}, {"sha256", Sha256Hex(item.bytes)}});
    std::string manifestText = manifest ? *manifest : nlohmann::json{{"entries", list}}.dump(2);

    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_error_fini(&error);
    if (target == nullptr) {
        Log::Error("Bundle writer: cannot create the archive in memory");
        return {};
    }
    // zip_close gives up the archive's reference to the target; this extra one keeps the buffer
    // alive to be read back.
    zip_source_keep(target);
    zip_t* archive = zip_open_from_source(target, ZIP_TRUNCATE, nullptr);
    if (archive == nullptr) {
        zip_source_free(target);
        Log::Error("Bundle writer: cannot create the archive in memory");
        return {};
    }
    auto addEntry = [&](const std::string& name, const std::string& bytes) {
        // The library keeps a pointer to the bytes and reads them in zip_close, so items and
        // manifestText must stay unchanged until then.
        zip_source_t* data = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        if (data == nullptr) return false;
        // Fails when the name is already in the archive, so a duplicate asset, or one named like
        // the manifest, makes Finish return nothing. After a failure the source is still ours to
        // free.
        if (zip_file_add(archive, name.c_str(), data, ZIP_FL_ENC_UTF_8) < 0) {
            zip_source_free(data);
            return false;
        }
        return true;
    };
    bool ok = addEntry(std::string(Bundle::ManifestName), manifestText);
    for (const Item& item : items) ok = ok && addEntry(item.name, item.bytes);
    // A failed zip_close leaves the archive open, so its error can still be read and it must be
    // discarded.
    if (!ok || zip_close(archive) != 0) {
        Log::Error(std::string("Bundle writer: cannot write the archive: ") + zip_strerror(archive));
        zip_discard(archive);
        zip_source_free(target);
        return {};
    }
    std::string bytes;
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_source_stat(target, &stat) == 0 && zip_source_open(target) == 0) {
        bytes.resize(static_cast<size_t>(stat.size));
        zip_int64_t got = zip_source_read(target, bytes.data(), bytes.size());
        zip_source_close(target);
        if (got < 0 || static_cast<zip_uint64_t>(got) != stat.size) bytes.clear();
    }
    zip_source_free(target);
    if (bytes.empty()) Log::Error("Bundle writer: cannot read the written archive back");
    return bytes;
}

} // namespace Engine
