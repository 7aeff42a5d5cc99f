/*
 * Tests Downloads against a loopback HTTP server: progress, error kinds, permitted addresses,
 * deadlines and redirects. Get hands back a request object, and a started transfer is advanced by
 * calling Downloads::Poll until the request is done. A refused address is settled inside Get and
 * needs no polling. The loopback switch and the size limit are shared by the whole process, so
 * tests that change them depend on their being put back.
 */
#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "engine/net/DownloadError.h"
#include "engine/net/DownloadRequest.h"
#include "engine/net/Downloads.h"
#include "tests/engine/net/LoopbackServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using Engine::DownloadError;
using Engine::DownloadRequest;
using Engine::Downloads;
using Engine::LogCapture;
using Engine::LogLevel;

namespace {

/// Polls as frames would until the request is done (or a few seconds pass).
void RunUntilDone(const DownloadRequest& request, std::vector<float>* progress = nullptr) {
    // Progress is sampled after each poll, so when the request ends in this loop the last sample
    // belongs to the poll that ended it. After 2000 rounds the loop gives up silently, and the
    // caller has to check Done or the error.
    for (int frame = 0; frame < 2000 && !request.Done(); ++frame) {
        Downloads::Poll();
        if (progress) progress->push_back(request.Progress());
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

struct LoopbackHttp : ::testing::Test {
    LoopbackHttp() { Downloads::SetLoopbackHttpForTests(true); }
    // Cancelling comes first, while the server member is still alive. The size limit is restored
    // here because a test may lower it and leave early on a failed assertion.
    ~LoopbackHttp() override {
        Downloads::CancelAll();
        Downloads::SetLoopbackHttpForTests(false);
        Downloads::SetMaxBytes(Downloads::DefaultMaxBytes);
    }
    QorvTests::LoopbackServer server;
};

} // namespace

TEST_F(LoopbackHttp, GetsTheBodyWithProgress) {
    std::string body(200000, 'b');
    server.Set("/data/one.bin", {200, body, true});
    auto request = Downloads::Get(server.Base() + "/data/one.bin");
    EXPECT_FALSE(request->Done());
    // -1 stands for unknown progress, which is what a request reports before any poll.
    EXPECT_EQ(request->Progress(), -1.0f);
    RunUntilDone(*request);
    ASSERT_TRUE(request->Done());
    EXPECT_EQ(request->Error(), DownloadError::None) << request->ErrorText();
    EXPECT_EQ(request->HttpStatus(), 200);
    EXPECT_EQ(request->Bytes(), body);
    EXPECT_EQ(request->Progress(), 1.0f);
    EXPECT_EQ(server.Requests(), std::vector<std::string>{"GET /data/one.bin"});
    EXPECT_EQ(Downloads::Active(), 0u);
}

TEST_F(LoopbackHttp, ProgressStaysUnknownWithoutALength) {
    // The false leaves out Content-Length, so the client learns the size only when the connection
    // closes.
    server.Set("/n", {200, std::string(50000, 'n'), false});
    auto request = Downloads::Get(server.Base() + "/n");
    std::vector<float> seen;
    RunUntilDone(*request, &seen);
    ASSERT_EQ(request->Error(), DownloadError::None) << request->ErrorText();
    ASSERT_FALSE(seen.empty());
    // The assertion above guards this call, since pop_back on an empty vector is undefined.
    seen.pop_back(); // the frame it ended
    for (float p : seen) EXPECT_EQ(p, -1.0f);
}

TEST_F(LoopbackHttp, ErrorKinds) {
    auto missing = Downloads::Get(server.Base() + "/missing");
    RunUntilDone(*missing);
    EXPECT_EQ(missing->Error(), DownloadError::Http);
    EXPECT_EQ(missing->HttpStatus(), 404);
    EXPECT_EQ(missing->ErrorText(), "HTTP status 404");
    // The server does send the text "not found" with its 404, but a failed request exposes no
    // body.
    EXPECT_TRUE(missing->Bytes().empty());

    int closedPort = 0;
    {
        // Leaving this scope destroys the server and closes its listening socket, so the port is
        // known but nothing accepts on it.
        QorvTests::LoopbackServer gone;
        closedPort = gone.Port();
    }
    auto refused = Downloads::Get("http://127.0.0.1:" + std::to_string(closedPort) + "/x");
    RunUntilDone(*refused);
    EXPECT_EQ(refused->Error(), DownloadError::Network);
    EXPECT_EQ(refused->CurlCode(), 7); // could not connect
    EXPECT_NE(refused->ErrorText().find("curl code 7"), std::string::npos) << refused->ErrorText();

    // The 5000-byte body is five times this limit. The answer has status 200, yet the error kind
    // is Network and no part of the body is handed over.
    Downloads::SetMaxBytes(1000);
    server.Set("/big", {200, std::string(5000, 'g'), true});
    auto big = Downloads::Get(server.Base() + "/big");
    RunUntilDone(*big);
    EXPECT_EQ(big->Error(), DownloadError::Network);
    EXPECT_TRUE(big->Bytes().empty());
}

TEST(Downloads, RefusesAnythingButHttpsAndTestLoopback) {
    struct Case {
        const char* url;
        bool loopbackSetting;
        bool allowed;
    } cases[] = {
        {"https://bundles.example.invalid/a", false, true},
        {"http://bundles.example.invalid/a", false, false},
        {"http://bundles.example.invalid/a", true, false},
        {"http://127.0.0.1:8080/a", false, false},
        {"http://127.0.0.1:8080/a", true, true},
        {"http://localhost/a", true, true},
        {"http://[::1]/a", true, true},
        {"ftp://127.0.0.1/a", true, false},
        {"file:///etc/passwd", true, false},
        {"not an address", true, false},
    };
    for (const Case& c : cases) {
        Downloads::SetLoopbackHttpForTests(c.loopbackSetting);
        EXPECT_EQ(Downloads::Allowed(c.url), c.allowed) << c.url;
    }
    // Off again for the Get below, and for whichever test runs next.
    Downloads::SetLoopbackHttpForTests(false);
    LogCapture log;
    auto request = Downloads::Get("http://127.0.0.1:1/a");
    // Done without a single Poll: the refusal is decided in Get, and the request never counts as
    // active.
    EXPECT_TRUE(request->Done());
    EXPECT_EQ(request->Error(), DownloadError::Network);
    EXPECT_TRUE(log.Contains("Download of 'http://127.0.0.1:1/a' refused", LogLevel::Error));
    EXPECT_EQ(Downloads::Active(), 0u);
}

// A server that trickles its body, or says nothing at all, ends the download at its deadline.
TEST_F(LoopbackHttp, ADownloadEndsAtItsDeadline) {
    // 1000 bytes with 20 ms between them take at least 20 s. Data keeps arriving all that time, so
    // only a limit on the whole transfer can end it at 0.4 s.
    server.Set("/trickle", {200, std::string(1000, 't'), true, {}, 20});
    server.Set("/silent", {200, "never sent", true, {}, 0, true});
    for (const char* path : {"/trickle", "/silent"}) {
        SCOPED_TRACE(path);
        const auto started = std::chrono::steady_clock::now();
        auto request = Downloads::Get(server.Base() + path, 0.4);
        RunUntilDone(*request);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
        ASSERT_TRUE(request->Done());
        EXPECT_EQ(request->Error(), DownloadError::Network);
        // 28 is libcurl's code for an operation that timed out.
        EXPECT_EQ(request->CurlCode(), 28);
        EXPECT_NE(request->ErrorText().find("deadline of 0.4 s"), std::string::npos) << request->ErrorText();
        // Some bytes of the trickled body may have arrived by the deadline; they are not handed
        // over.
        EXPECT_TRUE(request->Bytes().empty());
        // Generous for slow machines, yet well below the 20 s that the whole trickle needs.
        EXPECT_LT(took.count(), 10.0);
    }
}

// Only an answer that carries the body asked for counts; a redirect is followed only to the host
// and scheme asked for.
TEST_F(LoopbackHttp, OnlyTheBodyAskedForCounts) {
    const std::string base = server.Base();
    const std::string port = std::to_string(server.Port());
    server.Set("/asset", {200, "the asset", true});
    server.Set("/moved", {302, "<a>moved</a>", true, {"Location: " + base + "/asset"}});
    server.Set("/relative", {301, "", true, {"Location: /asset"}});
    server.Set("/nowhere", {302, "<a>moved</a>", true});
    // Same machine and same port, but the host is spelled differently, which is enough to count as
    // another host.
    server.Set("/elsewhere", {302, "", true, {"Location: http://localhost:" + port + "/asset"}});
    // Only the scheme differs here, so this row covers a change to https on the same host.
    server.Set("/secure", {302, "", true, {"Location: https://127.0.0.1:" + port + "/asset"}});
    // Redirects to itself without end, so only the cap on the number of redirects stops it.
    server.Set("/loop", {307, "", true, {"Location: /loop"}});
    server.Set("/empty", {204, "", true});
    server.Set("/same", {304, "", true});
    server.Set("/part", {206, "the as", true});
    struct Case {
        const char* path;
        DownloadError error;
        // A fragment to look for in the error text. An empty string is found at position 0 of any
        // text, so the rows that succeed pass this check whatever the text is.
        const char* text;
    } cases[] = {
        {"/moved", DownloadError::None, ""},
        {"/relative", DownloadError::None, ""},
        {"/nowhere", DownloadError::Http, "HTTP status 302: a redirect that names no address"},
        {"/elsewhere", DownloadError::Http, "to http://localhost, and redirects stay on the host and scheme"},
        {"/secure", DownloadError::Http, "to https://127.0.0.1, and redirects stay on the host and scheme"},
        {"/loop", DownloadError::Http, "more than 5 redirects"},
        {"/empty", DownloadError::Http, "HTTP status 204: not an answer that carries the body"},
        {"/same", DownloadError::Http, "HTTP status 304: not an answer that carries the body"},
        {"/part", DownloadError::Http, "HTTP status 206"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto request = Downloads::Get(base + c.path);
        RunUntilDone(*request);
        ASSERT_TRUE(request->Done());
        EXPECT_EQ(request->Error(), c.error) << request->ErrorText();
        EXPECT_NE(request->ErrorText().find(c.text), std::string::npos) << request->ErrorText();
        // A redirect's own body, such as the "moved" markup, must not show up, nor may the partial
        // "the as".
        EXPECT_EQ(request->Bytes(), c.error == DownloadError::None ? "the asset" : "");
    }
    EXPECT_EQ(Downloads::Active(), 0u);
}
