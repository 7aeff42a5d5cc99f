#include "engine/ui/CanvasSystem.h"

#include "engine/Log.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

#include <algorithm>
#include <exception>
#include <unordered_map>

namespace Engine::UI {

namespace {

// Systems by world. Never destroyed: worlds may outlive static destruction order at exit.
std::unordered_map<const World*, CanvasSystem*>& Systems() {
    static auto* systems = new std::unordered_map<const World*, CanvasSystem*>();
    return *systems;
}

// Rounds of layout a resolve runs when layout code itself asks for more; the rest waits a frame.
constexpr int kMaxLayoutRounds = 4;

// The screen bounds of a rectangle of an object's space.
Rect Bounds(const glm::mat4& m, const Rect& r) {
    const glm::vec2 p0(m * glm::vec4(r.x, r.y, 0.0f, 1.0f));
    const glm::vec2 p1(m * glm::vec4(r.x, r.YMax(), 0.0f, 1.0f));
    const glm::vec2 p2(m * glm::vec4(r.XMax(), r.YMax(), 0.0f, 1.0f));
    const glm::vec2 p3(m * glm::vec4(r.XMax(), r.y, 0.0f, 1.0f));
    return Rect::MinMax(glm::min(glm::min(p0, p1), glm::min(p2, p3)), glm::max(glm::max(p0, p1), glm::max(p2, p3)));
}

} // namespace

struct CanvasSystem::Impl {
    explicit Impl(CanvasSystem& system) : events(system) {}

    // What the walk of the draw-list build carries down the tree.
    struct WalkState {
        glm::mat4 toScreen{1.0f};
        float alpha = 1.0f;
        bool blocks = true;
        bool clipped = false;
        Rect clip;
        int sortingOrder = 0;
    };
    // A raycast target of the last build, in draw order.
    struct Target {
        Ref<Graphic> graphic;
        glm::mat4 toScreen{1.0f};
        Rect local;
        Rect bounds;
        bool axisAligned = true;
        bool clipped = false;
        Rect clip;
        int sortingOrder = 0;
    };

    EventSystem events;
    std::vector<Ref<Canvas>> canvases;
    std::vector<Ref<RectTransform>> layoutQueue;
    std::vector<RectTransform*> nodes;
    std::vector<Target> targets;
    DrawList drawList;
    bool inLayout = false;
    bool building = false;
    int screenWidth = -1;
    int screenHeight = -1;

    // ---- layout ----

    static void Collect(RectTransform& root, std::vector<RectTransform*>& out) {
        out.clear();
        std::vector<RectTransform*> stack{&root};
        while (!stack.empty()) {
            RectTransform* rt = stack.back();
            stack.pop_back();
            out.push_back(rt);
            const auto& children = rt->Owner()->Children();
            for (auto it = children.rbegin(); it != children.rend(); ++it)
                if (RectTransform* c = RectTransform::Of(*it); c && c->attached) stack.push_back(c);
        }
    }

    static void CalculateInput(RectTransform& rt, int axis) {
        for (ILayoutElement* e : rt.layoutElements) {
            if (axis == 0) e->CalculateLayoutInputHorizontal();
            else e->CalculateLayoutInputVertical();
        }
    }

    static void SetAxis(RectTransform& rt, int axis, const Rect& parentRect) {
        // The vertical pass places the other axis again: a grid sets both positions in it.
        if (axis == 1) rt.ComputeAxis(0, parentRect);
        rt.ComputeAxis(axis, parentRect);
        if (rt.fitter) {
            rt.fitter->SetLayoutAxis(axis);
            rt.ComputeAxis(axis, parentRect);
        }
        if (rt.layoutGroup) {
            if (axis == 0) rt.layoutGroup->SetLayoutHorizontal();
            else rt.layoutGroup->SetLayoutVertical();
        }
    }

    void RunLayout(RectTransform& root) {
        if (!root.attached) return;
        Collect(root, nodes);
        RectTransform* parent = root.ParentRect();
        const Rect rootParent = parent && parent->attached ? parent->rect : Rect();
        const size_t n = nodes.size();
        for (int axis = 0; axis < 2; ++axis) {
            // Children before parents: the sizes a group reads from its children are ready.
            for (size_t i = n; i-- > 0;) CalculateInput(*nodes[i], axis);
            // Parents before children: a child's rectangle comes from its parent's.
            for (size_t i = 0; i < n; ++i) {
                RectTransform& rt = *nodes[i];
                SetAxis(rt, axis, i == 0 ? rootParent : rt.ParentRect()->rect);
            }
        }
        for (RectTransform* rt : nodes) rt->WriteLocalPosition();
    }

    // ---- the draw list ----

    void Walk(RectTransform& rt, const WalkState& above, bool batchRoot) {
        if (!batchRoot && rt.canvas && rt.canvas->OverrideSorting()) return; // drawn in its own batch
        SceneObject& o = *rt.Owner();
        WalkState state = above;
        state.toScreen = above.toScreen * RectTransform::LocalMatrix(o);
        if (const CanvasGroup* g = rt.group) {
            state.alpha = (g->IgnoreParentGroups() ? 1.0f : above.alpha) * g->Alpha();
            state.blocks = (g->IgnoreParentGroups() ? true : above.blocks) && g->BlocksRaycasts();
        }
        rt.toScreen = state.toScreen;
        rt.toScreenValid = true;
        if (Graphic* graphic = rt.graphic) {
            const bool clipped = state.clipped && graphic->Maskable();
            if (state.alpha > 0.0f) {
                GraphicDrawContext context;
                context.toScreen = state.toScreen;
                context.rect = rt.rect;
                context.groupAlpha = state.alpha;
                context.scaleFactor = glm::length(glm::vec3(state.toScreen[1]));
                context.clipped = clipped;
                context.clip = state.clip;
                context.sortingOrder = state.sortingOrder;
                context.source = &o;
                const size_t first = drawList.items.size();
                try {
                    graphic->PopulateDrawList(context, drawList);
                } catch (...) {
                    Log::Error("A graphic failed to draw: " + DescribeException(std::current_exception()), &o);
                }
                // Items wholly outside the clip paint nothing.
                if (clipped) {
                    auto& items = drawList.items;
                    items.erase(std::remove_if(items.begin() + static_cast<std::ptrdiff_t>(first), items.end(),
                                               [&](const DrawItem& item) { return !item.rect.Overlaps(state.clip); }),
                                items.end());
                }
            }
            if (graphic->RaycastTarget() && state.blocks && rt.rect.width > 0.0f && rt.rect.height > 0.0f) {
                Target t;
                t.graphic.Reset(graphic);
                t.toScreen = state.toScreen;
                t.local = rt.rect;
                t.bounds = Bounds(state.toScreen, rt.rect);
                t.axisAligned = state.toScreen[0][1] == 0.0f && state.toScreen[1][0] == 0.0f;
                t.clipped = clipped;
                t.clip = state.clip;
                t.sortingOrder = state.sortingOrder;
                targets.push_back(std::move(t));
            }
        }
        if (rt.mask) {
            const Rect own = Bounds(state.toScreen, rt.rect);
            state.clip = state.clipped ? state.clip.Intersect(own) : own;
            state.clipped = true;
        }
        for (SceneObject* child : o.Children())
            if (RectTransform* c = RectTransform::Of(child); c && c->attached) Walk(*c, state, false);
    }

    // The state a nested canvas that sorts on its own starts from: what lies above it.
    static WalkState StateAbove(RectTransform& rt) {
        WalkState state;
        SceneObject* parent = rt.Owner()->Parent();
        RectTransform* parentRect = RectTransform::Of(parent);
        if (!parentRect) return state;
        state.toScreen = parentRect->ScreenMatrix();
        state.alpha = CanvasGroup::AlphaOf(parent);
        state.blocks = CanvasGroup::BlocksRaycastsOf(parent);
        for (SceneObject* o = parent; o; o = o->Parent()) {
            RectTransform* above = RectTransform::Of(o);
            if (!above || !above->mask) continue;
            const Rect own = above->ScreenRect();
            state.clip = state.clipped ? state.clip.Intersect(own) : own;
            state.clipped = true;
        }
        return state;
    }
};

CanvasSystem::CanvasSystem(World& w) : world(w), impl(std::make_unique<Impl>(*this)) {}

CanvasSystem::~CanvasSystem() { Systems().erase(&world); }

CanvasSystem& CanvasSystem::Of(World& world) {
    auto& systems = Systems();
    if (auto it = systems.find(&world); it != systems.end()) return *it->second;
    std::shared_ptr<CanvasSystem> owned(new CanvasSystem(world));
    CanvasSystem* system = owned.get();
    systems[&world] = system;
    // The world's hooks own the system, so it lives exactly as long as the world's frame: the hooks
    // go when the world does, after its last object.
    world.AddHook(World::Phase::Input, [owned] { owned->Events().Process(); });
    world.AddHook(World::Phase::Draw, [system] { system->Update(); });
    return *system;
}

CanvasSystem* CanvasSystem::Current() {
    World* w = World::Current();
    return w ? &Of(*w) : nullptr;
}

EventSystem& CanvasSystem::Events() { return impl->events; }

void CanvasSystem::MarkLayoutDirty(RectTransform& rect) {
    drawDirty = true;
    if (impl->inLayout || !rect.attached) return;
    RectTransform* root = &rect;
    // A child of a layout group changes the group's layout, and a group's size the group above.
    for (RectTransform* p = root->ParentRect(); p && p->attached && p->layoutGroup; p = p->ParentRect()) root = p;
    if (root->layoutQueued) return;
    root->layoutQueued = true;
    impl->layoutQueue.emplace_back(root);
}

bool CanvasSystem::LayoutPending() const { return !impl->layoutQueue.empty(); }

void CanvasSystem::CheckScreen() {
    const int w = Screen::Width(), h = Screen::Height();
    if (w == impl->screenWidth && h == impl->screenHeight) return;
    impl->screenWidth = w;
    impl->screenHeight = h;
    for (auto& ref : impl->canvases) {
        Canvas* canvas = ref.Get();
        if (!canvas || !canvas->IsRootCanvas()) continue;
        if (auto* scaler = canvas->Owner()->GetComponent<CanvasScaler>()) scaler->Apply();
        if (RectTransform* rt = RectTransform::Of(canvas->Owner())) MarkLayoutDirty(*rt);
    }
}

void CanvasSystem::ResolveLayout() {
    if (impl->inLayout) return;
    CheckScreen();
    if (impl->layoutQueue.empty()) return;
    ++layoutPasses;
    for (int round = 0; round < kMaxLayoutRounds && !impl->layoutQueue.empty(); ++round) {
        std::vector<Ref<RectTransform>> batch;
        batch.swap(impl->layoutQueue);
        impl->inLayout = true;
        for (auto& ref : batch) {
            RectTransform* root = ref.Get();
            if (!root) continue;
            // Under another root of this batch: laid out with it.
            bool covered = false;
            for (RectTransform* p = root->ParentRect(); p && !covered; p = p->ParentRect()) covered = p->layoutQueued;
            if (covered) continue;
            try {
                impl->RunLayout(*root);
            } catch (...) {
                Log::Error("Layout failed: " + DescribeException(std::current_exception()), root);
            }
        }
        for (auto& ref : batch)
            if (RectTransform* root = ref.Get()) root->layoutQueued = false;
        impl->inLayout = false;
    }
    if (!impl->layoutQueue.empty())
        Log::Warning("Layout kept changing itself; the rest is laid out next frame");
    drawDirty = true;
}

void CanvasSystem::Update() {
    ResolveLayout();
    if (!drawDirty || impl->building) return;
    impl->building = true;
    drawDirty = false;
    ++drawListBuilds;
    impl->drawList.items.clear();
    impl->targets.clear();
    for (Canvas* canvas : Canvases()) {
        RectTransform* rt = RectTransform::Of(canvas->Owner());
        if (!rt || !rt->attached) continue;
        Impl::WalkState state = canvas->IsRootCanvas() ? Impl::WalkState() : Impl::StateAbove(*rt);
        state.sortingOrder = canvas->RenderOrder();
        impl->Walk(*rt, state, true);
    }
    impl->building = false;
}

const DrawList& CanvasSystem::GetDrawList() {
    Update();
    return impl->drawList;
}

void CanvasSystem::Raycast(glm::vec2 point, std::vector<RaycastResult>& out) {
    Update();
    const auto& targets = impl->targets;
    for (size_t i = targets.size(); i-- > 0;) {
        const Impl::Target& t = targets[i];
        if (!t.bounds.Contains(point) || (t.clipped && !t.clip.Contains(point))) continue;
        Graphic* graphic = t.graphic.Get();
        if (!graphic) continue;
        if (!t.axisAligned) {
            glm::vec2 local;
            if (!RectTransform::ScreenToLocal(t.toScreen, point, local) || !t.local.Contains(local)) continue;
        }
        if (!graphic->IsRaycastHit(point)) continue;
        RaycastResult hit;
        hit.object.Reset(graphic->Owner());
        hit.graphic = t.graphic;
        hit.screenPosition = point;
        hit.sortingOrder = t.sortingOrder;
        hit.depth = static_cast<int>(i);
        out.push_back(std::move(hit));
    }
}

RaycastResult CanvasSystem::RaycastTop(glm::vec2 point) {
    std::vector<RaycastResult> hits;
    Raycast(point, hits);
    return hits.empty() ? RaycastResult() : hits.front();
}

std::vector<Canvas*> CanvasSystem::Canvases() {
    std::vector<Canvas*> out;
    for (auto& ref : impl->canvases) {
        Canvas* c = ref.Get();
        if (c && (c->OverrideSorting() || c->IsRootCanvas())) out.push_back(c);
    }
    // Stable: equal orders keep the order the canvases were enabled in.
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->RenderOrder() < b->RenderOrder(); });
    return out;
}

void CanvasSystem::AddCanvas(Canvas& canvas) {
    for (auto& ref : impl->canvases)
        if (ref.Get() == &canvas) return;
    impl->canvases.emplace_back(&canvas);
    drawDirty = true;
}

void CanvasSystem::RemoveCanvas(Canvas& canvas) {
    auto& list = impl->canvases;
    list.erase(std::remove_if(list.begin(), list.end(), [&](const Ref<Canvas>& r) { return !r || r.Get() == &canvas; }),
               list.end());
    drawDirty = true;
}

} // namespace Engine::UI
