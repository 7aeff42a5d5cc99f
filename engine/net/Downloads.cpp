#include "engine/net/Downloads.h"

#include "engine/Log.h"

#include <curl/curl.h>

#include <vector>

namespace Engine {

/// One running transfer: the easy handle and the request it fills.
struct DownloadTransfer {
    CURL* easy = nullptr;
    std::shared_ptr<DownloadRequest> request;
    uint64_t limit = 0;
    bool tooLarge = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    static size_t WriteBody(char* data, size_t size, size_t count, void* user);
    static int TransferProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t);
    static void Fail(DownloadRequest& request, int code, std::string text);
    static void Finish(DownloadTransfer& transfer, CURLcode code);
};

namespace {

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

CURLM* Multi() {
    State& state = TheState();
    if (state.multi == nullptr) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        state.multi = curl_multi_init();
    }
    return state.multi;
}

} // namespace

size_t DownloadTransfer::WriteBody(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<DownloadTransfer*>(user);
    size_t length = size * count;
    std::string& bytes = transfer->request->bytes;
    if (bytes.size() + length > transfer->limit) {
        transfer->tooLarge = true;
        return 0; // ends the transfer with a write error
    }
    bytes.append(data, length);
    return length;
}

int DownloadTransfer::TransferProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    auto* transfer = static_cast<DownloadTransfer*>(user);
    if (total > 0) {
        double fraction = static_cast<double>(now) / static_cast<double>(total);
        transfer->request->progress = static_cast<float>(fraction > 1.0 ? 1.0 : fraction);
    }
    return 0;
}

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
    if (url.find('\0') != std::string_view::npos) return false;
    CURLU* parsed = curl_url();
    if (parsed == nullptr) return false;
    std::string text(url);
    bool ok = curl_url_set(parsed, CURLUPART_URL, text.c_str(), 0) == CURLUE_OK;
    char* part = nullptr;
    if (ok && curl_url_get(parsed, CURLUPART_SCHEME, &part, 0) == CURLUE_OK) {
        scheme = part;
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

void DownloadTransfer::Finish(DownloadTransfer& transfer, CURLcode code) {
    DownloadRequest& request = *transfer.request;
    long status = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    request.status = status;
    if (transfer.tooLarge) {
        Fail(request, CURLE_FILESIZE_EXCEEDED,
             "the body is larger than the limit of " + std::to_string(transfer.limit) + " bytes");
    } else if (code != CURLE_OK) {
        std::string text = transfer.errorBuffer[0] != '\0' ? transfer.errorBuffer : curl_easy_strerror(code);
        Fail(request, code, text + " (curl code " + std::to_string(static_cast<int>(code)) + ")");
    } else if (status >= 400) {
        request.done = true;
        request.error = DownloadError::Http;
        request.errorText = "HTTP status " + std::to_string(status);
        request.bytes.clear();
    } else {
        request.done = true;
        request.progress = 1.0f;
    }
}

bool Downloads::Allowed(std::string_view url, std::string* reason) {
    std::string scheme, host;
    if (!ParseUrl(url, scheme, host)) {
        if (reason) *reason = "not a valid address";
        return false;
    }
    if (scheme == "https") return true;
    if (scheme == "http" && TheState().loopbackHttp && IsLoopbackHost(host)) return true;
    if (reason) *reason = "only https addresses are fetched";
    return false;
}

std::shared_ptr<DownloadRequest> Downloads::Get(std::string_view url) {
    auto request = std::make_shared<DownloadRequest>();
    request->url = std::string(url);
    std::string reason;
    if (!Allowed(url, &reason)) {
        Log::Error("Download of '" + request->url + "' refused: " + reason);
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
    transfer->limit = TheState().maxBytes;
    std::string scheme, host;
    ParseUrl(url, scheme, host);
    const bool https = scheme == "https";
    curl_easy_setopt(easy, CURLOPT_URL, request->url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, https ? "https" : "http");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, https ? 1L : 0L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    if (!https) curl_easy_setopt(easy, CURLOPT_NOPROXY, "*"); // a loopback server is never behind a proxy
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, 30L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, 60L);
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(transfer->limit));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, DownloadTransfer::WriteBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, DownloadTransfer::TransferProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    if (curl_multi_add_handle(multi, easy) != CURLM_OK) {
        curl_easy_cleanup(easy);
        Log::Error("Download of '" + request->url + "' failed: libcurl cannot queue the transfer");
        DownloadTransfer::Fail(*request, CURLE_FAILED_INIT, "libcurl cannot queue the transfer");
        return request;
    }
    TheState().transfers.push_back(std::move(transfer));
    return request;
}

void Downloads::Poll() {
    State& state = TheState();
    if (state.multi == nullptr || state.transfers.empty()) return;
    int running = 0;
    curl_multi_perform(state.multi, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(state.multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        CURL* easy = message->easy_handle;
        CURLcode code = message->data.result;
        for (auto it = state.transfers.begin(); it != state.transfers.end(); ++it) {
            if ((*it)->easy != easy) continue;
            DownloadTransfer::Finish(**it, code);
            curl_multi_remove_handle(state.multi, easy);
            curl_easy_cleanup(easy);
            state.transfers.erase(it);
            break;
        }
    }
}

size_t Downloads::Active() { return TheState().transfers.size(); }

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
void Downloads::SetMaxBytes(uint64_t bytes) { TheState().maxBytes = bytes; }
void Downloads::SetLoopbackHttpForTests(bool allowed) { TheState().loopbackHttp = allowed; }

} // namespace Engine
