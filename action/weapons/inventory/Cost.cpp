#include "action/weapons/inventory/Cost.h"

#include "core/text/ExtensionMethodsText.h"
#include "engine/Log.h"

namespace Qorv {

int32_t Cost::GetCost(ValutaName name) const {
    if (!valutasByName) {
        valutasByName.emplace();
        for (const Valuta& valuta : valutas) {
            // A second amount of one currency is a designer slip: the first one is the price.
            if (!valutasByName->emplace(valuta.Name(), valuta.Value()).second)
                Engine::Log::Warning(ExtensionMethods::Format("Cost: a second amount in {0} is left out", valuta.Name()));
        }
    }
    auto it = valutasByName->find(name);
    return it != valutasByName->end() ? it->second : -1;
}

std::string Cost::ToString() const { return valutas.empty() ? std::string() : std::to_string(valutas.front().Value()); }

void Cost::DeclareFields(Engine::FieldVisitor& v) {
    QORV_FIELD(v, valutas);
    if (v.IsReading()) valutasByName.reset();
}

} // namespace Qorv
