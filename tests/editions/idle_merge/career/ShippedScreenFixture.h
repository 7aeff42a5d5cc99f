#pragma once

// The shipped start scene on the base page, headless, for the career, quests and floating-bonus
// tests: a new player (the main tutorial done) on the board screen, a 1080 x 1920 screen at scale
// 1, and the headless pointer and keyboard (see ShippedSceneFixture.h). Every error line fails the
// test unless it is expected.

#include "tests/editions/idle_merge/ShippedSceneFixture.h"

#include "core/bus/Message.h"
#include "core/types/Page.h"
#include "data/player/DataCollection.h"

namespace QorvCareerTest {

using namespace Qorv;

class ShippedScreen : public QorvShippedTest::BasePage {
protected:
    /// The page of the last SetPage the UI service passed on (windows also send SetPage to it
    /// directly, which the router passes on without taking the page as its own).
    Page LastSetPage() const {
        for (auto r = heard.received.rbegin(); r != heard.received.rend(); ++r)
            if (r->message == Message::SetPage) return ExtensionMethods::Get<Page>(r->parameters, 0);
        return Page::None;
    }
};

} // namespace QorvCareerTest
