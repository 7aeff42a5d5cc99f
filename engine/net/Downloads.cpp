/*
 * Runs GET transfers on one shared libcurl multi handle. Get checks the address, pairs an easy
 * handle with the request the caller keeps, and queues it; Poll then moves the transfers on, and
 * libcurl calls WriteBody and TransferProgress meanwhile to fill the requests. For a transfer that
 * ended, Finish decides between success, failure and a redirect, which Poll queues again on the
 * same handle. The multi handle, the running transfers and the settings sit in one state without a
 * lock, so the calls belong on one thread.
 */
#include "engine/net/Downloads.h"

#include "engine/Log.h"
#include "engine/net/DownloadError.h"
#include "engine/net/DownloadRequest.h"

#include <curl/curl.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <vector>

namespace Engine {

/// One running transfer: the easy handle and the request it fills.
struct DownloadTransfer {
    // Not freed by a destructor: whoever drops the transfer must clean the handle up first, as
    // Poll, CancelAll and Get's failure path do.
    CURL* easy = nullptr;
    // Shared with the caller, so libcurl's callbacks still have a request to fill when the caller
    // lets go of it.
    std::shared_ptr<DownloadRequest> request;
    uint64_t limit = 0;
    // Set by WriteBody, since libcurl itself reports just a write error when the callback refuses
    // bytes; Finish turns it into a text about the limit.
    bool tooLarge = false;
    // The body's size is asked for once, at its first bytes, to take its memory in one piece.
    bool sized = false;
    // The deadline counts from the first request, across its redirects.
    std::chrono::steady_clock::time_point started;
    double deadlineSeconds = 0.0;
    int redirects = 0;
    // The address being fetched now (the asked one, or where a redirect led).
    std::string current;
    // libcurl writes its message here while the handle lives, so the transfer must outlive the
    // handle and stay at one address.
    char errorBuffer[CURL_ERROR_SIZE] = {};

    static size_t WriteBody(char* data, size_t size, size_t count, void* user);
    static int TransferProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t);
    static void Fail(DownloadRequest& request, int code, std::string text);
    // Ends the transfer (true), or starts its redirect on the same handle (false).
    static bool Finish(DownloadTransfer& transfer, CURLcode code);
    // Seconds left before the deadline.
    double SecondsLeft() const;
    // Points the handle at current with the time left; false when none is.
    bool Aim();
};

namespace {

// The transfers are held by pointer because libcurl keeps raw addresses of them, which must
// survive the vector growing.
struct State {
    CURLM* multi = nullptr;
    std::vector<std::unique_ptr<DownloadTransfer>> transfers;
    uint64_t maxBytes = Downloads::DefaultMaxBytes;
    bool loopbackHttp = false;
};

State& TheState() {
    static State state;
    return state;
}

// libcurl is set up at the first address that passes the checks. The result may be null, which Get
// turns into a failed request.
CURLM* Multi() {
    State& state = TheState();
    if (state.multi == nullptr) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        state.multi = curl_multi_init();
    }
    return state.multi;
}

} // namespace

// Called by libcurl for each piece of a body, a redirect's page included. Returning anything but
// the length given ends the transfer.
size_t DownloadTransfer::WriteBody(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<DownloadTransfer*>(user);
    size_t length = size * count;
    std::string& bytes = transfer->request->bytes;
    if (!transfer->sized) {
        // Growing a large body by doubling copies it again and again inside one frame's poll.
        transfer->sized = true;
        curl_off_t stated = -1;
        // The server states this size, so it is believed only up to the limit; an unknown size
        // comes as -1 and reserves nothing.
        if (curl_easy_getinfo(transfer->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &stated) == CURLE_OK && stated > 0 &&
            static_cast<uint64_t>(stated) <= transfer->limit)
            bytes.reserve(static_cast<size_t>(stated));
    }
    // Checked before appending, so the body never grows past the limit: with a limit of 100 and 90
    // bytes held, a piece of 10 fits and one of 11 ends the transfer.
    if (bytes.size() + length > transfer->limit) {
        transfer->tooLarge = true;
        return 0; // ends the transfer with a write error
    }
    bytes.append(data, length);
    return length;
}

int DownloadTransfer::TransferProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    auto* transfer = static_cast<DownloadTransfer*>(user);
    // The total is 0 while the size is unknown; progress then keeps its -1. With 3 of 4 bytes
    // received it becomes 0.75.
    if (total > 0) {
        double fraction = static_cast<double>(now) / static_cast<double>(total);
        transfer->request->progress = static_cast<float>(fraction > 1.0 ? 1.0 : fraction);
    }
    // A value other than 0 would abort the transfer.
    return 0;
}

// Drops a partial body, so a failed request holds no bytes. The HTTP status stays as it was: a
// redirect that runs out of time still shows its 3xx status.
void DownloadTransfer::Fail(DownloadRequest& request, int code, std::string text) {
    request.done = true;
    request.error = DownloadError::Network;
    request.curlCode = code;
    request.errorText = std::move(text);
    request.bytes.clear();
}

namespace {

bool IsLoopbackHost(std::string_view host) {
    return host == "127.0.0.1" || host == "[::1]" || host == "::1" || host == "localhost";
}

/// Splits an address into its lower-case scheme and its host; false when it is no valid address.
bool ParseUrl(std::string_view url, std::string& scheme, std::string& host) {
    // c_str below would end at an embedded NUL, and the address checked would be shorter than the
    // one given.
    if (url.find('\0') != std::string_view::npos) return false;
    CURLU* parsed = curl_url();
    if (parsed == nullptr) return false;
    std::string text(url);
    // With no flags a scheme is required, not guessed: "example.com/a" is no valid address here.
    bool ok = curl_url_set(parsed, CURLUPART_URL, text.c_str(), 0) == CURLUE_OK;
    char* part = nullptr;
    if (ok && curl_url_get(parsed, CURLUPART_SCHEME, &part, 0) == CURLUE_OK) {
        scheme = part;
        // The parser allocates each part for the caller, so it is copied and freed at once.
        curl_free(part);
    } else {
        ok = false;
    }
    if (ok && curl_url_get(parsed, CURLUPART_HOST, &part, 0) == CURLUE_OK) {
        host = part;
        curl_free(part);
    } else {
        ok = false;
    }
    curl_url_cleanup(parsed);
    return ok;
}

} // namespace

// Zero or negative once the deadline has passed. The steady clock keeps changes of the system time
// out of it.
double DownloadTransfer::SecondsLeft() const {
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - started;
    return deadlineSeconds - spent.count();
}

bool DownloadTransfer::Aim() {
    const double left = SecondsLeft();
    if (left <= 0.0) return false;
    curl_easy_setopt(easy, CURLOPT_URL, current.c_str());
    // The added millisecond keeps the value above 0, which libcurl reads as no timeout: 0.0004 s
    // left would be cut to 0 and becomes 1.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(left * 1000.0) + 1);
    return true;
}

namespace {

// 300 and 304 are left out; Finish then reports them as answers without the body.
bool IsRedirect(long status) { return status == 301 || status == 302 || status == 303 || status == 307 || status == 308; }

// The answers that carry the body a GET asked for: a redirect, "no content", "not modified" or a
// part of the body is not the asset.
bool CarriesTheBody(long status) { return status == 200 || status == 203; }

// %g drops needless zeros: 30.0 gives "30" and 2.5 gives "2.5", where std::to_string would print
// six decimals.
std::string Seconds(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

} // namespace

// Looks at the transfer's own failures first, since a status may have come before the body broke
// off: a 200 cut short must not pass as success.
bool DownloadTransfer::Finish(DownloadTransfer& transfer, CURLcode code) {
    DownloadRequest& request = *transfer.request;
    long status = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    request.status = status;
    if (transfer.tooLarge) {
        Fail(request, CURLE_FILESIZE_EXCEEDED,
             "the body is larger than the limit of " + std::to_string(transfer.limit) + " bytes");
        return true;
    }
    // The connect and stall limits end with this same code. With a deadline of 100 s, a connect
    // timeout at 30 s leaves about 70 s and gets the general text below; 0.05 s allows for the
    // timer firing slightly early.
    if (code == CURLE_OPERATION_TIMEDOUT && transfer.SecondsLeft() <= 0.05) {
        Fail(request, code, "the download did not end within its deadline of " + Seconds(transfer.deadlineSeconds) +
                                " s (curl code " + std::to_string(static_cast<int>(code)) + ")");
        return true;
    }
    if (code != CURLE_OK) {
        // The buffer holds the more specific message when libcurl wrote one; otherwise the code's
        // general text serves.
        std::string text = transfer.errorBuffer[0] != '\0' ? transfer.errorBuffer : curl_easy_strerror(code);
        Fail(request, code, text + " (curl code " + std::to_string(static_cast<int>(code)) + ")");
        return true;
    }
    // Returns true so that each use can end Finish directly. The curl code stays 0, because the
    // transfer itself went well.
    auto answerFails = [&](std::string text) {
        request.done = true;
        request.error = DownloadError::Http;
        request.errorText = std::move(text);
        request.bytes.clear();
        return true;
    };
    if (IsRedirect(status)) {
        char* location = nullptr;
        // libcurl gives the target as an absolute address, resolved against the current one. The
        // string belongs to the handle, hence the copy.
        curl_easy_getinfo(transfer.easy, CURLINFO_REDIRECT_URL, &location);
        const std::string next = location ? location : "";
        const std::string head = "HTTP status " + std::to_string(status) + ": ";
        if (next.empty()) return answerFails(head + "a redirect that names no address");
        // The count is taken before this redirect: five are followed, and the sixth finds
        // redirects at 5 and fails.
        if (transfer.redirects >= Downloads::MaxRedirects)
            return answerFails(head + "more than " + std::to_string(Downloads::MaxRedirects) + " redirects");
        std::string reason;
        // Comparing with the current address is enough: each step keeps host and scheme, so the
        // whole chain stays on those of the first.
        if (!Downloads::SameSite(transfer.current, next, &reason)) return answerFails(head + "refused: " + reason);
        // Asked again because the loopback setting may have changed since the transfer began.
        if (!Downloads::Allowed(next, &reason)) return answerFails(head + "refused: " + reason);
        ++transfer.redirects;
        transfer.current = next;
        // The redirect's page went through WriteBody too; left in place, it would stand before the
        // real body. The fields below are reset so that the next answer starts afresh.
        request.bytes.clear();
        request.progress = -1.0f;
        transfer.sized = false;
        transfer.errorBuffer[0] = '\0';
        return false;
    }
    if (status >= 400) return answerFails("HTTP status " + std::to_string(status));
    if (!CarriesTheBody(status))
        return answerFails("HTTP status " + std::to_string(status) + ": not an answer that carries the body asked for");
    request.done = true;
    // Set here because a body of unstated size leaves progress at -1.
    request.progress = 1.0f;
    return true;
}

// Compares scheme and host without regard to case; path and query may differ. An invalid address
// on either side gives false.
bool Downloads::SameSite(std::string_view from, std::string_view to, std::string* reason) {
    std::string fromScheme, fromHost, toScheme, toHost;
    if (!ParseUrl(from, fromScheme, fromHost) || !ParseUrl(to, toScheme, toHost)) {
        if (reason) *reason = "'" + std::string(to) + "' is not a valid address";
        return false;
    }
    auto lower = [](std::string text) {
        for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    };
    if (lower(fromScheme) == lower(toScheme) && lower(fromHost) == lower(toHost)) return true;
    if (reason)
        *reason = "it leads from " + fromScheme + "://" + fromHost + " to " + toScheme + "://" + toHost +
                  ", and redirects stay on the host and scheme asked for";
    return false;
}

bool Downloads::Allowed(std::string_view url, std::string* reason) {
    std::string scheme, host;
    if (!ParseUrl(url, scheme, host)) {
        if (reason) *reason = "not a valid address";
        return false;
    }
    if (scheme == "https") return true;
    // Needs all three: plain http, the setting switched on and a loopback host.
    if (scheme == "http" && TheState().loopbackHttp && IsLoopbackHost(host)) return true;
    if (reason) *reason = "only https addresses are fetched";
    return false;
}

std::shared_ptr<DownloadRequest> Downloads::Get(std::string_view url, double deadlineSeconds) {
    auto request = std::make_shared<DownloadRequest>();
    request->url = std::string(url);
    std::string reason;
    if (!Allowed(url, &reason)) {
        Log::Error("Download of '" + request->url + "' refused: " + reason);
        // The request is done before the caller sees it and enters no list, so Poll has nothing to
        // do for it.
        DownloadTransfer::Fail(*request, CURLE_UNSUPPORTED_PROTOCOL, "refused: " + reason);
        return request;
    }
    CURLM* multi = Multi();
    CURL* easy = multi ? curl_easy_init() : nullptr;
    if (easy == nullptr) {
        Log::Error("Download of '" + request->url + "' failed: libcurl cannot start a transfer");
        DownloadTransfer::Fail(*request, CURLE_FAILED_INIT, "libcurl cannot start a transfer");
        return request;
    }
    auto transfer = std::make_unique<DownloadTransfer>();
    transfer->easy = easy;
    transfer->request = request;
    // Copied at the start: a later SetMaxBytes leaves running transfers as they are.
    transfer->limit = TheState().maxBytes;
    transfer->started = std::chrono::steady_clock::now();
    transfer->deadlineSeconds = deadlineSeconds > 0.0 ? deadlineSeconds : ContentLimits::DownloadSeconds;
    transfer->current = request->url;
    std::string scheme, host;
    ParseUrl(url, scheme, host);
    const bool https = scheme == "https";
    transfer->Aim();
    // Stays right across redirects, since they keep the scheme.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, https ? "https" : "http");
    // Redirects are followed here, not by libcurl: each one is checked against the address asked for.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    if (!https) curl_easy_setopt(easy, CURLOPT_NOPROXY, "*"); // a loopback server is never behind a proxy
    // Keeps libcurl from using signals for its timeouts, which does not go well with other threads
    // in the process.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, 30L);
    // Works together with the next option: less than 1 byte per second for 60 seconds ends the
    // transfer as timed out.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, 60L);
    // Lets libcurl refuse a body by its stated size before it arrives; WriteBody counts the bytes
    // for those that state none.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(transfer->limit));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, DownloadTransfer::WriteBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, DownloadTransfer::TransferProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, transfer.get());
    // Progress reports are off by default, and TransferProgress would not be called.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    if (curl_multi_add_handle(multi, easy) != CURLM_OK) {
        curl_easy_cleanup(easy);
        Log::Error("Download of '" + request->url + "' failed: libcurl cannot queue the transfer");
        DownloadTransfer::Fail(*request, CURLE_FAILED_INIT, "libcurl cannot queue the transfer");
        return request;
    }
    // The move changes the owner, not the address, so the pointers handed to libcurl stay valid.
    TheState().transfers.push_back(std::move(transfer));
    return request;
}

void Downloads::Poll() {
    State& state = TheState();
    if (state.multi == nullptr || state.transfers.empty()) return;
    int running = 0;
    // The callbacks run inside this call, on this thread.
    curl_multi_perform(state.multi, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(state.multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        // Handle and code are copied out now: removing the handle below makes the message invalid.
        CURL* easy = message->easy_handle;
        CURLcode code = message->data.result;
        for (auto it = state.transfers.begin(); it != state.transfers.end(); ++it) {
            if ((*it)->easy != easy) continue;
            const bool ended = DownloadTransfer::Finish(**it, code);
            // Needed in both cases: a finished handle must leave the multi handle before it can be
            // added again or cleaned up.
            curl_multi_remove_handle(state.multi, easy);
            // A redirect goes on with the same handle, within the time left.
            if (!ended && !(*it)->Aim())
                DownloadTransfer::Fail(*(*it)->request, CURLE_OPERATION_TIMEDOUT,
                                       "the download did not end within its deadline (curl code 28)");
            else if (!ended && curl_multi_add_handle(state.multi, easy) == CURLM_OK)
                break;
            else if (!ended)
                DownloadTransfer::Fail(*(*it)->request, CURLE_FAILED_INIT, "libcurl cannot queue the redirect");
            // Reached by ended transfers and by redirects that could not go on; a redirect that
            // was queued has left the loop above. The handle goes before the transfer whose buffer
            // it points to.
            curl_easy_cleanup(easy);
            state.transfers.erase(it);
            // The erase made the iterator invalid, and one handle belongs to one transfer.
            break;
        }
    }
}

// A transfer between two redirects still counts, as does one that ended but has not been seen by
// Poll.
size_t Downloads::Active() { return TheState().transfers.size(); }

// Requests that callers still hold become done with a network error. The multi handle stays, so a
// later Get works as before.
void Downloads::CancelAll() {
    State& state = TheState();
    for (auto& transfer : state.transfers) {
        DownloadTransfer::Fail(*transfer->request, CURLE_ABORTED_BY_CALLBACK, "cancelled");
        curl_multi_remove_handle(state.multi, transfer->easy);
        curl_easy_cleanup(transfer->easy);
    }
    state.transfers.clear();
}

uint64_t Downloads::MaxBytes() { return TheState().maxBytes; }
// Applies to transfers started from now on.
void Downloads::SetMaxBytes(uint64_t bytes) { TheState().maxBytes = bytes; }
void Downloads::SetLoopbackHttpForTests(bool allowed) { TheState().loopbackHttp = allowed; }

} // namespace Engine
