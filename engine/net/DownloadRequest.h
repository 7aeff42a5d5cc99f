#pragma once

#include "engine/net/DownloadError.h"

#include <string>

namespace Engine {

class Downloads;
struct DownloadTransfer;

/// One GET started by Downloads::Get. Its state changes only inside Downloads::Poll.
class DownloadRequest {
public:
    /// The address asked for.
    const std::string& Url() const { return url; }
    /// Fraction received, 0 to 1; -1 while the size is unknown.
    float Progress() const { return progress; }
    /// True once the transfer has ended, well or not.
    bool Done() const { return done; }
    /// The failure's kind; None after success.
    DownloadError Error() const { return error; }
    /// The libcurl code of a network failure (0 otherwise).
    int CurlCode() const { return curlCode; }
    /// The HTTP status received (0 when none came).
    long HttpStatus() const { return status; }
    /// A readable text of the failure, empty after success.
    const std::string& ErrorText() const { return errorText; }
    /// The bytes received; the whole body once done without error.
    const std::string& Bytes() const { return bytes; }

private:
    friend class Downloads;
    friend struct DownloadTransfer;
    std::string url;
    float progress = -1.0f;
    bool done = false;
    DownloadError error = DownloadError::None;
    int curlCode = 0;
    long status = 0;
    std::string errorText;
    std::string bytes;
};

} // namespace Engine
