/*
 * Opens links held by dialogs and answers address lookups through one replaceable function.
 */
#include "ui/dialogs/DialogLinks.h"

#include "engine/Log.h"
#include "ui/controls/LinkOpener.h"

#include <utility>

namespace Qorv::UI {

namespace {

// The static is built on first use, so installing a lookup does not depend on the order in which
// files are initialised.
LinkConfiguration& Lookup() {
    static LinkConfiguration lookup;
    return lookup;
}

} // namespace

bool OpenConfiguredLink(const std::string& url, std::string_view field, const std::string& description,
                        const Engine::Object* context) {
    if (url.empty()) {
        Engine::Log::Error(description + ": no link is set in '" + std::string(field) + "'", context);
        return false;
    }
    return LinkOpener::Open(url, description, context);
}

void SetLinkConfiguration(LinkConfiguration lookup) { Lookup() = std::move(lookup); }

// Calling an empty std::function throws, so the test lets names be asked for before a lookup is
// installed.
std::string ConfiguredLinkAddress(std::string_view name) { return Lookup() ? Lookup()(name) : std::string(); }

} // namespace Qorv::UI
