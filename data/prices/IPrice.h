#pragma once

#include <glm/vec4.hpp>

#include <functional>
#include <string>
#include <string_view>

namespace Qorv {

class IPayer;

/// A price or a reward as callers hold it: what is paid (or given), how much, and how it shows.
/// The payer is the profile service; the callback, which may be empty, hears the outcome of a
/// payment that completes later (a rewarded ad).
class IPrice {
public:
    virtual ~IPrice() = default;

    virtual const std::string& Id() const = 0;
    /// The label right of the amount, translated.
    virtual std::string TextRight() const = 0;
    /// The text key of the label left of the amount (callers translate it).
    virtual std::string TextLeft() const = 0;
    /// Resource path of the icon.
    virtual std::string Icon() const = 0;
    /// Designer id of the record that pays or receives ("resources.gold").
    virtual std::string ResourceId() const = 0;
    /// Colour of the amount text (red, green, blue, alpha).
    virtual glm::vec4 Color() const = 0;
    /// A variant of the paid resource's icon (icon + "_" + type [+ "_" + quality]).
    virtual std::string GetIcon(std::string_view type, std::string_view quality) const = 0;
    /// Checks, then pays; true when paid (or, for an ad, when the ad was started).
    virtual bool Pay(IPayer* payer, std::function<void(bool)> callback) = 0;
    /// Pays (or gives) without checking.
    virtual void Do(IPayer* payer, std::function<void(bool)> callback) = 0;
    /// Whether the payer can pay now.
    virtual bool Check(IPayer* payer) = 0;
    /// The amount paid (or given) now.
    virtual double GetAmount(IPayer* payer) = 0;
    /// The amount as shown to the player.
    virtual std::string GetAmountString(IPayer* payer) = 0;
};

} // namespace Qorv
