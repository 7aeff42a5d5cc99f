/*
 * Runs saved department data and the view that shows it as one chain, from JSON on disk through
 * DataDepartments to the scene objects built under a root. Office prepares designer records,
 * template assets and an empty player collection. A test then loads that collection, some after
 * writing a save file first, and afterwards sends ProfileLoaded, the message on which the view
 * builds. Built() turns the resulting objects into strings, so one comparison covers which
 * departments and rooms exist, in what order and under which ids.
 */
#include "DataFixture.h"

#include "data/departments/DataDepartments.h"
#include "data/departments/DepartmentView.h"
#include "data/departments/DepartmentsView.h"
#include "data/departments/ReferenceDepartments.h"
#include "data/departments/ReferenceRooms.h"
#include "engine/Assets.h"
#include "data/DataComponents.h"
#include "engine/LogLevel.h"
#include "engine/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "tests/support/SourceDir.h"

using namespace Qorv;
using Engine::LogCapture;
using Engine::LogLevel;
using Engine::SceneObject;
using Engine::ValueDict;
using QorvDataTest::Designer;
using QorvDataTest::Dict;

namespace {

const char* const DepartmentsFile = "players/departments.json";

// An office: one designer department whose first room is "rooms.first", the departments view on
// the scene, and the templates of the test assets.
class Office : public QorvDataTest::DataWorld {
protected:
    // The base SetUp has to run first, because it creates the container and profile that are
    // filled below.
    void SetUp() override {
        DataWorld::SetUp();
        // The asset root is static state shared by all tests in the process. It is remembered here
        // and put back in TearDown, so later tests do not resolve templates in this folder.
        previousRoot = Engine::Assets::Root();
        Engine::Assets::SetRoot(std::string(Qorv::Testing::SourceDir()) + "/tests/data/assets");
        RegisterDataComponents();

        container->departments = Designer<ReferenceDepartments>(Dict(R"({"items": [
            {"id": "departments.sales", "type": 2, "template": "templates/Department.json",
             "roomReference": "rooms.first"}]})"));
        // Rooms are given to a department one by one, not all at once.
        container->rooms = Designer<ReferenceRooms>(Dict(R"({"fullInitialize": false, "items": [
            {"id": "rooms.first", "type": 4, "template": "templates/Room.json"},
            {"id": "rooms.second", "type": 4, "template": "templates/Room.json"}]})"));
        // The table stores a plain pointer to the fixture's member, which is still empty here.
        // Each test calls Load itself, so it can first write a save file or change the designer
        // records.
        profile->collections[ReferenceType::Department] = &departments;

        SceneObject* office = world.CreateObject("Office");
        root = world.CreateObject("Departments", office);
        view = office->AddComponent<DepartmentsView>();
        view->departmentsRoot.Reset(root);
    }
    void TearDown() override {
        Engine::Assets::SetRoot(previousRoot);
        DataWorld::TearDown();
    }

    // The profile has loaded: the view, started, hears it.
    void ProfileLoaded() {
        // One frame must pass before the event, since the view starts during the step and an
        // unstarted view would not hear the message.
        world.Step(1.0 / 60.0);
        profile->Event(Message::ProfileLoaded, MessageParameters{});
    }

    // "department/room" names of the built objects.
    std::vector<std::string> Built() const {
        // A department with no "Rooms" child, or with an empty one, still yields an entry such as
        // "departments.sales/", so a missing room shows up in a comparison instead of vanishing.
        // Two rooms yield two entries with the same department prefix.
        std::vector<std::string> out;
        for (SceneObject* department : root->Children()) {
            SceneObject* rooms = department->FindChild("Rooms");
            if (!rooms || rooms->Children().empty()) out.push_back(department->Name() + "/");
            else
                for (SceneObject* room : rooms->Children()) out.push_back(department->Name() + "/" + room->Name());
        }
        return out;
    }

    std::filesystem::path previousRoot;
    DataDepartments departments;
    SceneObject* root = nullptr;
    DepartmentsView* view = nullptr;
};

TEST_F(Office, ANewPlayerGetsOneDepartmentWithItsFirstRoom) {
    EXPECT_EQ(view->Description(), "[DepartmentsView] Office");
    LogCapture log;
    departments.Load();
    ProfileLoaded();
    // The data folder is fresh, so Load has only the designer record to work from. The room
    // appears while the view handles ProfileLoaded, and its object name joins the record id 0 and
    // the reference id.
    EXPECT_EQ(Built(), (std::vector<std::string>{"departments.sales/(0)rooms.first"}));
    // This line is logged at Error level even though adding the first room is the expected path
    // here. The test of a department that already has rooms checks for its absence.
    EXPECT_TRUE(log.Contains("data.Rooms.Add(reference.RoomReference);", LogLevel::Error));
    auto* sales = departments.GetItem<DataDepartment>("departments.sales");
    ASSERT_NE(sales, nullptr);
    EXPECT_EQ(sales->Rooms()->Items().size(), 1u);
    EXPECT_TRUE(sales->Rooms()->Changed());

    // Other messages are ignored, and the views do not follow later changes.
    profile->Event(Message::SetPage, MessageParameters{});
    EXPECT_EQ(root->ChildCount(), 1u);
}

TEST_F(Office, ARoomKeepsItsStateAndWorkplacesThroughASaveAndALoad) {
    departments.Load();
    // ProfileLoaded is not sent in this test, so no first room is added and the room added next
    // sits at index 0.
    DataRooms* rooms = departments.GetItem<DataDepartment>("departments.sales")->Rooms();
    rooms->Add(std::string("rooms.second"));
    auto* room = dynamic_cast<DataRoom*>(rooms->Items()[0].get());
    ASSERT_NE(room, nullptr);
    room->SetBought(true);
    // Workplaces have no designer collection: they are written as they are.
    room->Workplaces()->Add(MakeData<DataWorkplace>(Dict(R"({"id": "0", "refId": "workplaces.desk", "type": 3, "grade": 4})")));
    LogCapture log;
    ASSERT_TRUE(departments.Save());

    ValueDict written = Dict(Read(DepartmentsFile));
    const ValueDict& department = *(*written.Find("items")->AsList())[0].AsDict();
    const ValueDict& roomJson = *(*department.Find("rooms")->AsDict()->Find("items")->AsList())[0].AsDict();
    std::vector<std::string> keys;
    for (const auto& [key, value] : roomJson) keys.push_back(key);
    // Order is compared as well as presence: the expected keys are not alphabetical, so moving a
    // field in the writer fails here too.
    EXPECT_EQ(keys, (std::vector<std::string>{"id", "refId", "type", "workplaces", "bought"}));

    // Loading into a second collection shows that the values come from the file and not from the
    // objects changed above.
    DataDepartments loaded;
    profile->collections[ReferenceType::Department] = &loaded;
    loaded.Load();
    auto* again = dynamic_cast<DataRoom*>(loaded.GetItem<DataDepartment>("departments.sales")->Rooms()->Items()[0].get());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->ReferenceId(), "rooms.second");
    EXPECT_TRUE(again->Bought());
    // Items are looked up by reference id, "workplaces.desk", not by the record's own id "0".
    auto* desk = again->Workplaces()->GetItem<DataWorkplace>("workplaces.desk");
    ASSERT_NE(desk, nullptr);
    EXPECT_EQ(desk->Grade(), 4);
}

TEST_F(Office, ADepartmentLoadedWithRoomsGetsNoExtraRoom) {
    // The saved id is 3 although the room is at index 0, so the expected "(3)rooms.second" shows
    // that the id is read from the save and not renumbered.
    Write(DepartmentsFile, R"({"items": [{"id": "0", "refId": "departments.sales", "type": 2, "rooms": {"items": [
        {"id": "3", "refId": "rooms.second", "type": 4, "workplaces": {"items": []}, "bought": false}]}}]})");
    departments.Load();
    LogCapture log;
    ProfileLoaded();
    EXPECT_EQ(Built(), (std::vector<std::string>{"departments.sales/(3)rooms.second"}));
    EXPECT_FALSE(log.Contains("data.Rooms.Add"));
}

TEST_F(Office, DepartmentsWithoutDesignerRecordOrTemplateAreSkipped) {
    Write(DepartmentsFile, R"({"items": [
        {"id": "0", "refId": "departments.closed", "type": 2, "rooms": {"items": []}},
        {"id": "1", "refId": "departments.sales", "type": 2, "rooms": {"items": []}}]})");
    // This department is absent from the save text, so it can reach the player's data only through
    // the designer collection. The record is therefore added before Load.
    container->departments->Update(Dict(R"({"id": "departments.broken", "order": 0, "type": 2, "icon": "",
        "iconComplete": "", "name": "", "template": "templates/Missing.json"})"));
    departments.Load();
    LogCapture log;
    ProfileLoaded();
    // A skipped record does not stop the loop: sales follows the unknown department in the save
    // and is still built, with its first room added because its saved list is empty.
    EXPECT_EQ(Built(), (std::vector<std::string>{"departments.sales/(0)rooms.first"}));
    EXPECT_TRUE(log.Contains("Can't find resource: 'departments.closed'", LogLevel::Error));
    EXPECT_TRUE(log.Contains("templates/Missing.json", LogLevel::Error));
}

} // namespace
