#pragma once

// A world for the edition's screens: every component kind registered, the source tree's assets,
// the UI service's stand-in, the items factory on the edition's item templates, the resources
// loader and a canvas to put window templates on.

#include "tests/editions/followers/FollowersFixture.h"

#include <string>

namespace FollowersTest {

class ScreensWorld : public FollowersWorld {
protected:
    ScreensWorld();
    ~ScreensWorld() override;
    void BeforeProfile() override;
    /// Builds the world with the design, then the factory, the loader and the canvas.
    void BuildScreens(const std::string& design);
    /// The window template at path made on the canvas, started and hidden; the component T on
    /// its root object (nullptr, with a failure, when there is none).
    template <class T>
    T* MakeWindow(const std::string& path) {
        T* made = dynamic_cast<T*>(Instantiate(path));
        EXPECT_NE(made, nullptr) << path;
        Step();
        return made;
    }
    /// Every error line but those that hold one of the texts.
    void ExpectNoErrorLinesBut(const std::string& expected) const;

    StandInUI* ui = nullptr;
    Engine::SceneObject* canvas = nullptr;

private:
    // The first behaviour of the template's root object that is a window.
    Engine::Object* Instantiate(const std::string& path);

    std::string previousAssets;
};

} // namespace FollowersTest
