#pragma once

#include "engine/ContentLimits.h"
#include "engine/net/DownloadRequest.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

/// Downloads over https through libcurl's multi interface, on the main thread: Get starts a transfer
/// and Poll, called once per frame, advances every transfer without blocking. Only https addresses
/// are fetched; plain http is refused unless the test setting allows it for loopback hosts
/// (127.0.0.1, ::1, localhost). A transfer ends within its deadline (from its start to its last
/// byte, redirects included) and when no byte came for a minute. Only a 200 or 203 answer is a
/// success; any other status (a redirect page, "no content", "not modified", a part) is an HTTP
/// failure. Redirects are followed (at most MaxRedirects) only to the host and scheme asked for. A
/// body above MaxBytes ends the transfer with a network error. Refused addresses finish at once with
/// a network error and an error line.
class Downloads {
public:
    /// Largest body until SetMaxBytes.
    static constexpr uint64_t DefaultMaxBytes = ContentLimits::MaxBodyBytes;

    /// Most redirects one download follows.
    static constexpr int MaxRedirects = 5;

    /// Starts a GET of url that must end within deadlineSeconds (0 or less: the default,
    /// ContentLimits::DownloadSeconds); the request is done after some later Poll (at once when
    /// refused).
    static std::shared_ptr<DownloadRequest> Get(std::string_view url,
                                                double deadlineSeconds = ContentLimits::DownloadSeconds);
    /// Advances every transfer; finished ones are marked done and forgotten. Main thread, once per frame.
    static void Poll();
    /// Number of transfers not yet done.
    static size_t Active();
    /// Ends every transfer now (as network failures) and frees the transfer handles.
    static void CancelAll();

    /// Largest body accepted, in bytes.
    static uint64_t MaxBytes();
    /// Sets the largest body accepted, in bytes.
    static void SetMaxBytes(uint64_t bytes);
    /// Test setting: lets plain http reach loopback hosts (a test's own server). Off by default.
    static void SetLoopbackHttpForTests(bool allowed);
    /// True when address may be fetched under the current settings; the reason in reason otherwise.
    static bool Allowed(std::string_view url, std::string* reason = nullptr);
    /// True when a redirect from one address to another stays on its host and scheme; the reason in
    /// reason otherwise.
    static bool SameSite(std::string_view from, std::string_view to, std::string* reason = nullptr);
};

} // namespace Engine
