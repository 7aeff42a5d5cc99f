#pragma once

#include "core/files/ReferenceType.h"
#include "data/contracts/IPermanentBonus.h"
#include "data/prices/IPrice.h"
#include "data/reference/Reference.h"
#include "data/reference/ReferenceIcon.h"
#include "engine/Ref.h"

#include <glm/vec4.hpp>

#include <functional>
#include <string>
#include <string_view>

namespace Qorv {

class Data;
class DataCollection;
class IBoardSlots;
class IPayer;

/// Base of every price and reward: what is paid (or given), from which player record, how much,
/// and how it shows. A price never changes a player value itself: it finds the player record of
/// (resourceType, resourceId) in the payer's collections and lets that record check, pay or
/// receive. Paying follows one protocol: Check, Analitycs, Do.
///
/// Designer fields after the base's: "resourceType", "resourceId", "amount", "textLeft",
/// "textRight", "color", "category", "discountId". JSON keys after the base's: "resourceType",
/// "resourceId", "amount", "priceType" (written, never read back), "category", "discountId".
class ReferencePrice : public ReferenceIcon, public IPrice {
public:
    using Callback = std::function<void(bool)>;

    ReferencePrice() = default;
    ~ReferencePrice() override = default;

    const std::string& Id() const override { return id; }
    /// Every price and reward is of the kind Prices, whatever was stored.
    Qorv::ReferenceType Type() const final { return ReferenceType::Prices; }
    /// The own icon when set, else the icon of the paid resource's designer record.
    std::string Icon() const override;
    /// The variant of the paid resource's icon; empty when that record is missing.
    std::string GetIcon(std::string_view type, std::string_view quality) const override;
    /// The left label's key, untranslated (callers translate it).
    std::string TextLeft() const final { return textLeft; }
    std::string ResourceId() const final { return resourceId; }
    glm::vec4 Color() const final { return color; }

    /// The right label, translated.
    std::string TextRight() const override;
    virtual void SetTextRight(std::string value) { textRight = std::move(value); }
    /// The type tag written under "priceType".
    virtual std::string PriceType() const = 0;
    /// The amount as a short money text.
    std::string GetAmountString(IPayer* payer) override;
    /// Takes back what was given; prices give nothing, so nothing happens.
    virtual void Return(IPayer* payer);
    /// Check; when it passes, Analitycs and Do, and true. For an ad, true means the ad started:
    /// the callback hears later whether it was watched.
    bool Pay(IPayer* payer, Callback callback) override;
    /// Reports a payment in a currency to the analytics service.
    virtual void Analitycs(IPayer* payer);
    /// Lets the paying record take the price.
    void Do(IPayer* payer, Callback callback) override;
    /// True: a price that says nothing else can always be paid.
    bool Check(IPayer* payer) override;
    /// The amount, less the discount of the permanent bonus discountId when one is named.
    double GetAmount(IPayer* payer) override;

    /// The designer record of (resourceType, resourceId), cached once found.
    Qorv::Reference* ReferenceResource() const;
    /// The player's permanent bonus discountId, cached once found.
    IPermanentBonus* Discount() const;

    void SetTextLeft(std::string value) { textLeft = std::move(value); }
    const std::string& Category() const { return category; }
    void SetCategory(std::string value) { category = std::move(value); }
    const std::string& DiscountId() const { return discountId; }
    void SetDiscountId(std::string value) {
        discountId = std::move(value);
        discount.Reset();
    }
    Qorv::ReferenceType ResourceType() const { return resourceType; }
    void SetResourceType(Qorv::ReferenceType value) {
        resourceType = value;
        referenceResource.Reset();
    }
    void SetResourceId(std::string value) {
        resourceId = std::move(value);
        referenceResource.Reset();
    }
    double Amount() const { return amount; }
    void SetAmount(double value) { amount = value; }
    void SetColor(glm::vec4 value) { color = value; }

    Engine::ValueDict Serialize() const override;
    void Deserealize(const Engine::ValueDict* dictionary) override;
    /// Virtual: a price list reads and writes its records through their base.
    virtual void DeclareFields(Engine::FieldVisitor& v);

protected:
    /// The player record that pays (or receives): the record resourceId of the payer's collection
    /// of resourceType. A missing one logs "Resource ID: {0} was not found!" and gives nullptr.
    Qorv::Data* PayingRecord(IPayer* payer) const;
    /// The record of that designer id in the collection, without a line; nullptr when either is
    /// missing.
    static Qorv::Data* FindRecord(DataCollection* collection, const std::string& referenceId);
    /// The player's board of the idle merge edition (the Slots collection), for the rewards that
    /// read or change it; a missing board logs an error naming this record and gives nullptr.
    IBoardSlots* Board(IPayer* payer) const;
    /// The text of a translation key. No localization service exists in the tree yet, and a key
    /// without a translation shows as written, so the key is its own text for now.
    static std::string Translate(const std::string& key);

    Qorv::ReferenceType resourceType = ReferenceType::Resources;
    std::string resourceId;
    double amount = 0.0;
    std::string textLeft;
    std::string textRight;
    glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
    std::string category;
    std::string discountId;
    // Caches of looked-up records, not designer data: kept once found, asked again while absent.
    mutable Engine::Ref<IPermanentBonus> discount;
    mutable Engine::Ref<Qorv::Reference> referenceResource;
};

} // namespace Qorv
