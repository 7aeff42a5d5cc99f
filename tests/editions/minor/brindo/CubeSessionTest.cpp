// A cube session in the edition's scene, headless: the profile loads, the base page shows the
// palette, and synthetic taps through the fixed camera build and take away blocks over two stages.

#include "tests/editions/minor/MinorTestSupport.h"

#include "action/units/cameras/FixedCamera.h"
#include "core/types/ButtonKey.h"
#include "core/types/ButtonMode.h"
#include "core/registry/ExtensionsBase.h"
#include "core/contracts/IUI.h"
#include "core/types/Page.h"
#include "editions/minor/brindo/FieldController.h"
#include "editions/minor/brindo/ItemCube.h"
#include "editions/minor/brindo/PanelCubes.h"
#include "engine/LogLevel.h"
#include "engine/LogEntry.h"
#include "engine/LogCapture.h"
#include "engine/SceneObject.h"
#include "engine/cameras/Camera.h"
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Qorv;
using Engine::SceneObject;

namespace {

class CubeSession : public QorvMinorTest::EditionScene {
protected:
    void SetUp() override {
        log = std::make_unique<Engine::LogCapture>();
        Start("Brindo");
        field = dynamic_cast<BRINDO::FieldController*>(Find("Field")->GetComponent<BRINDO::FieldController>());
        camera = Find("CameraRig")->GetComponent<FixedCamera>();
        ASSERT_NE(field, nullptr);
        ASSERT_NE(camera, nullptr);
    }

    // Taps the screen where the centre of a cell of the current stage shows.
    void TapCell(int x, int z) {
        const glm::vec3 centre(x + 0.5f, static_cast<float>(field->Stage()), z + 0.5f);
        const glm::vec3 screen = camera->camera->WorldToScreenPoint(centre);
        Click(glm::vec2(screen.x, screen.y));
    }
    // Taps the screen where the top of a block shows.
    void TapBlock(SceneObject* block) {
        const glm::vec3 screen = camera->camera->WorldToScreenPoint(block->Position() + glm::vec3(0.5f, 1.0f, 0.5f));
        Click(glm::vec2(screen.x, screen.y));
    }
    // An arrow key as the input service sends it; the rig steps a level and tells the field.
    void StageUp() {
        camera->Reaction(Message::Button, {ButtonKey::RightArrow, ButtonMode::Down});
        Step(60);
    }
    std::vector<glm::vec3> Cells(int stage) const {
        std::vector<glm::vec3> out;
        for (SceneObject* block : field->CubesOf(stage)) out.push_back(block->Position());
        return out;
    }

    std::unique_ptr<Engine::LogCapture> log;
    BRINDO::FieldController* field = nullptr;
    FixedCamera* camera = nullptr;
};

TEST_F(CubeSession, TapsThroughTheFixedCameraBuildAndTakeAwayBlocksOverTwoStages) {
    EXPECT_EQ(ExtensionsBase::Instance<IUI>(StaticType::UI)->CurrentPage(), Page::Base);
    auto* palette = Find("Palette")->GetComponent<BRINDO::PanelCubes>();
    ASSERT_EQ(palette->Items().size(), 4u);

    // Stage 0: three blue blocks (the default kind), one taken away again.
    TapCell(0, 0);
    TapCell(1, 0);
    TapCell(-2, -1);
    EXPECT_EQ(Cells(0), (std::vector<glm::vec3>{{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {-2.0f, 0.0f, -1.0f}}));
    EXPECT_EQ(field->CubesOf(0)[0]->Name(), "brindo/Cubes/CubeBlue");
    TapBlock(field->CubesOf(0)[1]);
    EXPECT_EQ(Cells(0), (std::vector<glm::vec3>{{0.0f, 0.0f, 0.0f}, {-2.0f, 0.0f, -1.0f}}));

    // The palette's red item, then stage 1 on top of the blocks below.
    auto* red = dynamic_cast<CUBES::ItemCube*>(palette->Items()[0]);
    ASSERT_NE(red, nullptr);
    red->toggle->SetIsOn(true);
    StageUp();
    ASSERT_EQ(field->Stage(), 1);
    TapCell(0, 0);
    TapCell(3, 2);
    EXPECT_EQ(Cells(1), (std::vector<glm::vec3>{{0.0f, 1.0f, 0.0f}, {3.0f, 1.0f, 2.0f}}));
    EXPECT_EQ(field->CubesOf(1)[0]->Name(), "brindo/Cubes/CubeRed");
    EXPECT_EQ(BRINDO::FieldController::Tint(field->CubesOf(0)[0]).a, 0.5f) << "the stage below is see-through";
    // The red block on top is taken away; the block below stays (it is on another stage).
    TapBlock(field->CubesOf(1)[0]);
    EXPECT_EQ(Cells(1), (std::vector<glm::vec3>{{3.0f, 1.0f, 2.0f}}));
    EXPECT_EQ(Cells(0).size(), 2u);
    for (const Engine::LogEntry& entry : log->Entries())
        EXPECT_NE(entry.level, Engine::LogLevel::Error) << entry.text;
}

} // namespace
