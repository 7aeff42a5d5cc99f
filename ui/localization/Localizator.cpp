/*
 * Localizes the labels in list order; a missing one does not stop the rest.
 */
#include "ui/localization/Localizator.h"

namespace Qorv::UI {

void Localizator::Localize() {
    for (const LocalizationLabel& label : labels) label.Localize();
}

} // namespace Qorv::UI
