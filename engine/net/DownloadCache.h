#pragma once

#include "engine/net/Downloads.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A download through the cache: answered from the cache folder at once, or by a GET.
class CachedDownload {
public:
    /// The address asked for.
    const std::string& Url() const { return url; }
    /// Fraction received, 0 to 1; -1 while unknown.
    float Progress() const { return request ? request->Progress() : 1.0f; }
    /// True once the bytes (or the failure) are known.
    bool Done() const { return !request || request->Done(); }
    /// The failure's kind; None after success.
    DownloadError Error() const { return request ? request->Error() : DownloadError::None; }
    /// The libcurl code of a network failure.
    int CurlCode() const { return request ? request->CurlCode() : 0; }
    /// The HTTP status received (0 for a cached answer).
    long HttpStatus() const { return request ? request->HttpStatus() : 0; }
    /// A readable text of the failure.
    const std::string& ErrorText() const;
    /// The bytes, once done without error.
    const std::string& Bytes() const { return request ? request->Bytes() : cached; }
    /// True when the answer came from the cache folder, without the network.
    bool FromCache() const { return !request; }

private:
    friend class DownloadCache;
    std::string url;
    std::string cached;
    std::shared_ptr<DownloadRequest> request;
};

/// A versioned download cache: a folder of the data folder (Files) holding, per address, the body
/// under "<key>.data" and its version under "<key>.version", key = SHA-256 of the address. A Get of
/// an address whose cached version equals the asked one answers from the folder and never touches
/// the network; any other version (or a missing or damaged entry) is fetched again and replaces the
/// entry once it arrived whole. When the caller knows the body's SHA-256, only a body matching it is
/// taken from or put into the cache. Poll (once per frame) advances the downloads and stores them.
class DownloadCache {
public:
    /// A cache in folder, relative to the data folder.
    explicit DownloadCache(std::string folder);

    /// The body of url at version; sha256 (64 lower-case hex digits, or empty) is the expected digest.
    std::shared_ptr<CachedDownload> Get(std::string_view url, uint32_t version, std::string_view sha256 = {});
    /// Advances the downloads (Downloads::Poll) and stores every one that ended well.
    void Poll();
    /// Removes the entry of url (nothing when missing).
    void Forget(std::string_view url);
    /// The key of an address: its SHA-256 in hex.
    static std::string KeyOf(std::string_view url);

private:
    struct Pending {
        std::shared_ptr<CachedDownload> download;
        uint32_t version = 0;
        std::string sha256;
    };
    std::string Path(std::string_view url, std::string_view suffix) const;
    void Store(const Pending& pending);

    std::string folder;
    std::vector<Pending> pending;
};

} // namespace Engine
