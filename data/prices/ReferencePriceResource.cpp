/*
 * Lets a price be paid from a player record: the record itself decides whether it can pay, while
 * the text and the copy are built from the price's own fields.
 */
#include "data/prices/ReferencePriceResource.h"

#include "core/text/ExtensionMethodsText.h"
#include "core/contracts/IPayer.h"
#include "data/player/Data.h"
#include "data/player/DataCollection.h"
#include "data/contracts/IUnitRecord.h"
#include "data/reference/Reference.h"

namespace Qorv {

bool ReferencePriceResource::Check(IPayer* payer) {
    Qorv::Data* record = PayingRecord(payer);
    return record && record->CheckPay(*this, payer);
}

std::string ReferencePriceResource::GetAmountString(IPayer* payer) {
    if (resourceType != ReferenceType::Units) return ReferencePrice::GetAmountString(payer);
    const double needed = GetAmount(payer);
    // With no reference behind the id, the amount is shown alone, without a held count.
    if (!ReferenceResource()) return ExtensionMethods::Format("{0}", needed);
    int held = 0;
    // A record that is missing or is not a unit leaves held at 0, so a price of 2 reads "0/2".
    if (auto* unit = dynamic_cast<IUnitRecord*>(FindRecord(payer ? payer->GetDatas<DataCollection>(ReferenceType::Units) : nullptr, resourceId)))
        held = unit->Amount();
    return ExtensionMethods::Format("{0}/{1}", held, needed);
}

std::shared_ptr<ReferencePriceResource> ReferencePriceResource::Clone() const {
    // Serialize is virtual, so a derived price writes its extra keys here too; the plain price
    // made from them does not keep them.
    const Engine::ValueDict dictionary = Serialize();
    return MakeReference<ReferencePriceResource>(&dictionary);
}

} // namespace Qorv
