#pragma once

#include "core/bus/ISender.h"
#include "core/bus/SubscriberList.h"
#include "core/contracts/IUI.h"
#include "core/bus/Message.h"
#include "core/bus/MessageParameters.h"
#include "core/types/Page.h"
#include "core/components/SceneBehaviourBase.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "ui/Instantiator.h"
#include "ui/items/UIInstantiateMode.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace Qorv::UI {

/// The page router: the behaviour at the root of the UI canvas and the hub of the screen layer,
/// registered as StaticType::UI. Every message it receives goes on to its subscribers first,
/// unchanged; navigation messages then become one SetPage broadcast whose first Page is the page to
/// show (windows show or hide themselves on it). It also loads the UI parts (folders of templates)
/// through an Instantiator and sets the canvas scale factor from the screen size, at creation and
/// again in the first frame after the screen changed size (a resized window), so the canvas keeps
/// its design size in canvas units and its content scales with the window.
///
/// Routing is re-entrant: a subscriber that answers the pass-on of a message with another request
/// has that request routed, and its SetPage delivered, before the outer message is routed, so the
/// outer SetPage comes last and wins.
///
/// A second router destroys its own object; the registered one is unaffected.
///
/// Designer fields: "mode" (SceneLoading), "pathToLoading" ("UI/Parts/Loading"), "pathToBase"
/// ("UI/Parts/Base"), "pathToBattle" ("UI/Parts/Battle"), "pathToCommon" ("UI/Parts/Common"),
/// "canvas", "root", "portrait" (true), "referenceResolution" (1920 x 1080), "canvasScaler".
class UIMain : public SceneBehaviourBase, public IUI {
public:
    /// When the UI parts are swapped.
    UIInstantiateMode mode = UIInstantiateMode::SceneLoading;
    /// Asset folders of the four UI parts. An empty folder name means no part.
    std::string pathToLoading = "UI/Parts/Loading";
    std::string pathToBase = "UI/Parts/Base";
    std::string pathToBattle = "UI/Parts/Battle";
    std::string pathToCommon = "UI/Parts/Common";
    /// The UI canvas and the root object of the UI.
    Engine::Ref<Engine::UI::Canvas> canvas;
    Engine::Ref<Engine::SceneObject> root;
    /// The design size the scale factor is taken from: the screen height against its y in
    /// portrait, else the screen width against its x.
    bool portrait = true;
    glm::vec2 referenceResolution{1920.0f, 1080.0f};
    /// The canvas's scaler; without one (or in another scale mode) the factor is left alone.
    Engine::Ref<Engine::UI::CanvasScaler> canvasScaler;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, mode);
        QORV_FIELD(v, pathToLoading);
        QORV_FIELD(v, pathToBase);
        QORV_FIELD(v, pathToBattle);
        QORV_FIELD(v, pathToCommon);
        QORV_FIELD(v, canvas);
        QORV_FIELD(v, root);
        QORV_FIELD(v, portrait);
        QORV_FIELD(v, referenceResolution);
        QORV_FIELD(v, canvasScaler);
    }

    // IUI
    Engine::SceneObject* Root() const override { return root.Get(); }
    Page CurrentPage() const override { return currentPage; }
    /// The canvas's scale factor; 1 without a canvas.
    float K() const override;
    Engine::UI::Canvas* Canvas() const override { return canvas.Get(); }

    // IStatic
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::UI; }
    bool IsEmpty() const override { return false; }
    /// Sets the registry entry of StaticType::UI to this router.
    void SaveInstance() override;
    /// Clears the registry entry of StaticType::UI.
    void DeleteInstance() override;

    /// "[UIMain] " + the object's name; writing it renames the object.
    std::string Description() const override;
    void SetDescription(const std::string& value) override;
    std::vector<ISubscriber*> Subscribers() const override;
    /// Appends unless the list holds it already (nullptr is ignored).
    void AddSubscriber(ISubscriber* subscriber) override;
    void RemoveSubscriber(ISubscriber* subscriber) override;
    /// Calls each subscriber's Reaction in list order, reading the list's length before each step.
    void Event(Qorv::Message message, const MessageParameters& parameters) override;
    /// Passes the message on to every subscriber, then routes it (see the class).
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    /// Loads the UI part of an asset folder, unless it is the one loaded: the previous part's
    /// objects and instantiator go, and a new instantiator (to which the router subscribes) makes
    /// the part's templates under the router's object when it starts. An empty path only removes
    /// the previous part.
    void Instantiate(const std::string& path);

    /// The folder of the part now loaded (empty before the first).
    const std::string& CurrentPath() const { return currentPath; }
    /// True once the common part was made (it is made once and never swapped).
    bool IsCommonInstantiated() const { return isCommonInstantiated; }
    /// The instantiator of the part now loaded, or nullptr.
    Qorv::UI::Instantiator* PartInstantiator() const { return instantiator.Get(); }

protected:
    /// Registers (or, when another router is registered, destroys its own object), then scales the
    /// canvas.
    void OnCreated() override;
    /// Subscribes to the scene service and loads the first part.
    void OnStarted() override;
    /// Scales the canvas again when the screen size differs from the one it was scaled for.
    void OnFrame() override;
    /// Leaves the registry when it holds this router.
    void OnDestroyed() override;

private:
    // Routes a RequestPage.
    void RequestPage(const MessageParameters& parameters);
    // Sets the current page and broadcasts SetPage [page].
    void SetPage(Page page);
    // Sets the current page and broadcasts SetPage [page, the received array].
    void SetPage(Page page, const MessageParameters& received);
    // The game-state service's last page; Main, with a warning, without that service.
    Page LastPage(Qorv::Message message) const;
    // The canvas scale step of the creation (and of a new screen size).
    void ScaleCanvas();

    Page currentPage = Page::None;
    std::string currentPath;
    bool isCommonInstantiated = false;
    // The screen size (pixels) the canvas was last scaled for.
    glm::ivec2 scaledFor{0, 0};
    Engine::Ref<Qorv::UI::Instantiator> instantiator;
    SubscriberList subscribers{SubscriberList::Walk::Index};
};

} // namespace Qorv::UI
