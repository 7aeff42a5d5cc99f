#pragma once

namespace Engine {

/// Why a download failed.
enum class DownloadError {
    /// No failure (yet).
    None,
    /// The transfer failed: no connection, refused address, too large, past its deadline or stalled
    /// (CurlCode tells).
    Network,
    /// The server's answer is not the body: a status other than 200 and 203, or a redirect that is
    /// refused (HttpStatus tells).
    Http,
};

} // namespace Engine
