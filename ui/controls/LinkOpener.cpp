/*
 * Checks links and passes the allowed ones to the current opener. Open runs IsAllowed first, so a
 * refused link never reaches an opener; Current picks the installed opener or else a system one
 * that lives as long as the program.
 */
#include "ui/controls/LinkOpener.h"
#include "ui/controls/ILinkOpener.h"
#include "ui/controls/SystemLinkOpener.h"

#include "engine/Log.h"
#include "engine/Object.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

extern char** environ;

namespace Qorv::UI {

namespace {

// Returns a reference to the static pointer, so SetCurrent can assign through it.
ILinkOpener*& Installed() {
    static ILinkOpener* installed = nullptr;
    return installed;
}

} // namespace

ILinkOpener& LinkOpener::Current() {
    static SystemLinkOpener system;
    ILinkOpener* installed = Installed();
    return installed ? *installed : system;
}

void LinkOpener::SetCurrent(ILinkOpener* opener) { Installed() = opener; }

bool LinkOpener::IsAllowed(std::string_view url) {
    constexpr std::string_view scheme = "https://";
    if (url.size() <= scheme.size()) return false;
    for (size_t i = 0; i < scheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
    // A host must follow the scheme.
    const char first = url[scheme.size()];
    if (first == '/' || first == '?' || first == '#') return false;
    return std::none_of(url.begin(), url.end(), [](char c) {
        // Without the cast, UTF-8 bytes could be negative where char is signed and would count as
        // control characters.
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7f;
    });
}

bool LinkOpener::Open(std::string_view url, const std::string& description, const Engine::Object* context) {
    if (!IsAllowed(url)) {
        Engine::Log::Error(description + ": the link '" + std::string(url) +
                               "' is not opened: only https links are",
                           context);
        return false;
    }
    return Current().Open(std::string(url));
}

} // namespace Qorv::UI
