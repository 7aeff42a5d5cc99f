#include "ui/dialogs/DialogLinks.h"

#include "engine/Log.h"
#include "ui/controls/LinkOpener.h"

namespace Qorv::UI {

bool OpenConfiguredLink(const std::string& url, std::string_view field, const std::string& description,
                        const Engine::Object* context) {
    if (url.empty()) {
        Engine::Log::Error(description + ": no link is set in '" + std::string(field) + "'", context);
        return false;
    }
    return LinkOpener::Open(url, description, context);
}

} // namespace Qorv::UI
