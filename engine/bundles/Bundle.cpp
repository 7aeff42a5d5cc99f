/*
 * Turns the bytes of a zip archive into named assets that match their manifest, or into nothing at
 * all. Open works in stages: archive size, zip structure, entry count and names, manifest, stated
 * sizes, and last the inflating and digest of each listed asset. Later stages rely on the earlier
 * ones, so cheap checks guard the costly reads. When a check fails, Open logs one line and returns
 * nullptr. The lookups work on copies in memory and need neither the zip nor the caller's bytes.
 */
#include "engine/bundles/Bundle.h"

#include "engine/Log.h"
#include "engine/bundles/BundleEntry.h"
#include "engine/bundles/BundleLimits.h"
#include "engine/bundles/Sha256.h"

#include <nlohmann/json.hpp>
#include <zip.h>

#include <set>

namespace Engine {

namespace {

/// Closes a read-only archive (and the source it owns).
struct ZipCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using ZipPtr = std::unique_ptr<zip_t, ZipCloser>;

/// Opens archive bytes in memory; the bytes must outlive the archive.
ZipPtr OpenArchive(std::string_view bytes, std::string& reason) {
    zip_error_t error;
    zip_error_init(&error);
    // The 0 leaves ownership of the bytes with the caller: the source points at them and never
    // frees them.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (source == nullptr) {
        reason = std::string("cannot read the archive: ") + zip_error_strerror(&error);
        zip_error_fini(&error);
        return nullptr;
    }
    // ZIP_CHECKCONS makes the library compare the zip's directory with its entry headers and
    // refuse a mismatch. On success the archive takes over the source; on failure it is still
    // ours, hence the zip_source_free below.
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (archive == nullptr) {
        reason = std::string("not a readable zip archive: ") + zip_error_strerror(&error);
        zip_source_free(source);
        zip_error_fini(&error);
        return nullptr;
    }
    zip_error_fini(&error);
    return ZipPtr(archive);
}

/// The uncompressed size an entry states; nullopt when the archive does not say.
std::optional<uint64_t> StatedSize(zip_t* archive, zip_uint64_t index) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive, index, 0, &stat) != 0 || (stat.valid & ZIP_STAT_SIZE) == 0) return std::nullopt;
    return static_cast<uint64_t>(stat.size);
}

/// Reads one zip entry whole, refusing it above limit (by its stated and its actual size).
std::optional<std::string> ReadEntry(zip_t* archive, zip_uint64_t index, uint64_t limit, std::string& reason) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive, index, 0, &stat) != 0 || (stat.valid & ZIP_STAT_SIZE) == 0) {
        reason = "cannot read its size";
        return std::nullopt;
    }
    // Checked before the buffer below is allocated, so a huge stated size costs no memory. A size
    // equal to the limit passes.
    if (stat.size > limit) {
        reason = "it is " + std::to_string(stat.size) + " bytes, above the limit of " + std::to_string(limit);
        return std::nullopt;
    }
    zip_file_t* file = zip_fopen_index(archive, index, 0);
    if (file == nullptr) {
        reason = std::string("cannot open it: ") + zip_strerror(archive);
        return std::nullopt;
    }
    std::string bytes(static_cast<size_t>(stat.size), '\0');
    zip_int64_t got = bytes.empty() ? 0 : zip_fread(file, bytes.data(), bytes.size());
    // One more byte must not come: an entry larger than it states is refused.
    char extra = 0;
    zip_int64_t more = zip_fread(file, &extra, 1);
    zip_fclose(file);
    // A good entry gives exactly the stated bytes and then 0: if 10 are stated, got must be 10 and
    // more must be 0. A more of 1 means extra data, a negative one a read error.
    if (got < 0 || static_cast<zip_uint64_t>(got) != stat.size || more != 0) {
        reason = "its content is damaged or not of its stated size";
        return std::nullopt;
    }
    return bytes;
}

// Capitals are refused because Open compares the digest as plain text with the lower-case output
// of Sha256Hex.
bool IsHexDigest(std::string_view text) {
    if (text.size() != 64) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

} // namespace

bool Bundle::SafeName(std::string_view name, std::string* reason) {
    auto refuse = [&](const char* why) {
        if (reason) *reason = why;
        return false;
    };
    if (name.empty()) return refuse("an empty name");
    // A manifest name can carry a NUL through a JSON escape; zip names reach this test as C
    // strings and end before one.
    if (name.find('\0') != std::string_view::npos) return refuse("a NUL in the name");
    if (name.find('\\') != std::string_view::npos) return refuse("a backslash in the name");
    if (name.front() == '/') return refuse("an absolute path");
    size_t start = 0;
    // Walks the parts between slashes: "a/../b" gives "a" and then "..", which is refused, while
    // "a..b" is one part and passes. After a trailing slash start equals the size, which substr
    // accepts as an empty part.
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        if (name.substr(start, end - start) == "..") return refuse("a \"..\" part");
        start = end + 1;
    }
    return true;
}

std::unique_ptr<Bundle> Bundle::Open(std::string_view archive, std::string_view label, const BundleLimits& limits,
                                     std::string* error) {
    auto refuse = [&](const std::string& reason) -> std::unique_ptr<Bundle> {
        Log::Error("Bundle '" + std::string(label) + "' refused: " + reason);
        if (error) *error = reason;
        return nullptr;
    };
    if (archive.size() > limits.maxArchiveBytes)
        return refuse("the archive is " + std::to_string(archive.size()) + " bytes, above the limit of " +
                      std::to_string(limits.maxArchiveBytes));
    std::string reason;
    ZipPtr zip = OpenArchive(archive, reason);
    if (!zip) return refuse(reason);

    zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    if (count < 0) return refuse("cannot list the archive");
    if (static_cast<uint64_t>(count) > limits.maxEntries)
        return refuse("the archive holds " + std::to_string(count) + " entries, above the limit of " +
                      std::to_string(limits.maxEntries));

    std::map<std::string, zip_uint64_t, std::less<>> indexByName;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_uint64_t index = static_cast<zip_uint64_t>(i);
        // Names are only ever looked up, never joined to a folder; still, an archive naming an entry
        // outside itself is a forged one and is refused whole.
        const char* cname = zip_get_name(zip.get(), index, ZIP_FL_ENC_RAW);
        if (cname == nullptr) return refuse("cannot read the name of entry " + std::to_string(i));
        std::string name(cname);
        if (!SafeName(name, &reason)) return refuse("entry \"" + name + "\" has " + reason);
        // With two entries of one name it would be unclear which one the manifest's digest covers.
        if (!indexByName.emplace(name, index).second) return refuse("entry \"" + name + "\" appears twice");
    }

    auto manifestAt = indexByName.find(ManifestName);
    if (manifestAt == indexByName.end()) return refuse("no \"" + std::string(ManifestName) + "\" in it");
    // A manifest is a list of names and digests: a large one is refused before it is inflated.
    auto manifestText = ReadEntry(zip.get(), manifestAt->second, limits.maxManifestBytes, reason);
    if (!manifestText) return refuse("its manifest cannot be read: " + reason);

    auto bundle = std::unique_ptr<Bundle>(new Bundle());
    // Bad JSON, a missing key or a value of the wrong type throws here and becomes a refusal.
    try {
        nlohmann::json manifest = nlohmann::json::parse(*manifestText);
        const nlohmann::json& list = manifest.at("entries");
        if (!list.is_array()) return refuse("the manifest's \"entries\" is not a list");
        std::set<std::string> seen;
        for (const nlohmann::json& item : list) {
            BundleEntry entry{item.at("name").get<std::string>(), item.at("type").get<std::string>(),
                              item.at("sha256").get<std::string>()};
            if (!SafeName(entry.name, &reason)) return refuse("manifest name \"" + entry.name + "\" has " + reason);
            if (entry.name == ManifestName) return refuse("the manifest lists itself");
            // Unique names that must each be in the archive keep this list no longer than the
            // entry count checked above, which bounds the sum of sizes below.
            if (!seen.insert(entry.name).second) return refuse("the manifest lists \"" + entry.name + "\" twice");
            if (!IsHexDigest(entry.sha256))
                return refuse("the manifest's digest of \"" + entry.name + "\" is not 64 lower-case hex digits");
            bundle->entries.push_back(std::move(entry));
        }
    } catch (const std::exception& e) {
        return refuse(std::string("its manifest is malformed: ") + e.what());
    }

    // The archive states every size up front: the whole is checked before anything is inflated.
    std::vector<zip_uint64_t> indexes;
    uint64_t total = 0;
    for (const BundleEntry& entry : bundle->entries) {
        auto at = indexByName.find(entry.name);
        // Only this direction is checked: an archive entry that the manifest does not list is
        // ignored and cannot be read through the bundle.
        if (at == indexByName.end()) return refuse("the manifest lists \"" + entry.name + "\" but the archive lacks it");
        std::optional<uint64_t> size = StatedSize(zip.get(), at->second);
        if (!size) return refuse("asset \"" + entry.name + "\" cannot be read: cannot read its size");
        if (*size > limits.maxEntryBytes)
            return refuse("asset \"" + entry.name + "\" cannot be read: it is " + std::to_string(*size) +
                          " bytes, above the limit of " + std::to_string(limits.maxEntryBytes));
        total += *size; // each at most maxEntryBytes, at most maxEntries of them: no overflow
        // Kept parallel to entries: indexes[i] is the zip index of entries[i], which the second
        // loop relies on.
        indexes.push_back(at->second);
    }
    // Three assets of 40 bytes each pass an entry limit of 50 but together, at 120, fail a total
    // limit of 100.
    if (total > limits.maxTotalBytes)
        return refuse("the assets it lists are " + std::to_string(total) + " bytes in all, above the limit of " +
                      std::to_string(limits.maxTotalBytes));
    for (size_t i = 0; i < bundle->entries.size(); ++i) {
        const BundleEntry& entry = bundle->entries[i];
        // An entry that inflates beyond its stated size is refused by the read.
        auto bytes = ReadEntry(zip.get(), indexes[i], limits.maxEntryBytes, reason);
        if (!bytes) return refuse("asset \"" + entry.name + "\" cannot be read: " + reason);
        // The digest is taken over the inflated bytes, so it does not depend on how the archive
        // was compressed.
        if (Sha256Hex(*bytes) != entry.sha256) return refuse("asset \"" + entry.name + "\" does not match its digest");
        bundle->contents.emplace(entry.name, std::move(*bytes));
    }
    return bundle;
}

bool Bundle::Contains(std::string_view name) const { return contents.find(name) != contents.end(); }

// The pointer stays valid while the bundle lives, since contents does not change after Open. A
// listed but empty asset gives a pointer to an empty string, not nullptr.
const std::string* Bundle::Read(std::string_view name) const {
    auto at = contents.find(name);
    return at == contents.end() ? nullptr : &at->second;
}

std::vector<std::string> Bundle::NamesOfType(std::string_view type) const {
    std::vector<std::string> names;
    for (const BundleEntry& entry : entries)
        if (entry.type == type) names.push_back(entry.name);
    return names;
}

} // namespace Engine
