#pragma once

#include "engine/net/DownloadError.h"
#include "engine/net/DownloadRequest.h"

#include <memory>
#include <string>

namespace Engine {

class DownloadCache;

/// A download through the cache: answered from the cache folder at once, or by a GET.
class CachedDownload {
public:
    /// The address asked for.
    const std::string& Url() const { return url; }
    /// Fraction received, 0 to 1; -1 while unknown.
    float Progress() const { return request ? request->Progress() : 1.0f; }
    /// True once the bytes (or the failure) are known, and a body that arrived is checked and stored.
    bool Done() const { return !request || settled; }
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
    /// True once done when a digest was asked for and the bytes match it (the caller need not hash
    /// them again); false without a digest or when they differ.
    bool DigestMatched() const { return digestMatched; }

private:
    friend class DownloadCache;
    std::string url;
    std::string cached;
    std::shared_ptr<DownloadRequest> request;
    // The transfer ended and, when a body arrived, it is checked and written (DownloadCache::Poll).
    bool settled = false;
    bool digestMatched = false;
};

} // namespace Engine
