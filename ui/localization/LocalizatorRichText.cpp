/*
 * Localizes the labels one after another, in list order.
 */
#include "ui/localization/LocalizatorRichText.h"

namespace Qorv::UI {

void LocalizatorRichText::Localize() {
    for (const LocalizationLabelRichText& label : labels) label.Localize();
}

} // namespace Qorv::UI
