#pragma once

// A price for the widgets' and windows' tests: it shows the texts it is given.

#include "core/contracts/IPayer.h"
#include "data/prices/IPrice.h"
#include "engine/Object.h"

#include <glm/glm.hpp>

#include <functional>
#include <string>
#include <string_view>

namespace QorvUiTest {

/// A price that shows the texts it is given and remembers the payer it was shown for.
class ShownPrice : public Engine::Object, public Qorv::IPrice {
public:
    const std::string& Id() const override { return id; }
    std::string TextRight() const override { return textRight; }
    std::string TextLeft() const override { return textLeft; }
    std::string Icon() const override { return icon; }
    std::string ResourceId() const override { return "resources.gold"; }
    glm::vec4 Color() const override { return color; }
    std::string GetIcon(std::string_view type, std::string_view quality) const override {
        return icon.empty() || type != "back" || !quality.empty() ? std::string() : icon + "_back";
    }
    bool Pay(Qorv::IPayer*, std::function<void(bool)>) override { return false; }
    void Do(Qorv::IPayer*, std::function<void(bool)>) override {}
    bool Check(Qorv::IPayer*) override { return true; }
    double GetAmount(Qorv::IPayer*) override { return 0.0; }
    std::string GetAmountString(Qorv::IPayer* payer) override {
        shownFor = payer;
        return amount;
    }

    std::string id = "prices.gold";
    std::string amount = "1.5k";
    std::string textRight;
    std::string textLeft;
    std::string icon = "Icons/gold";
    glm::vec4 color{1.0f, 0.8f, 0.2f, 1.0f};
    Qorv::IPayer* shownFor = nullptr;
};

} // namespace QorvUiTest
