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
    const glm::vec2 p0 = RectTransform::Project(m, {r.x, r.y});
    const glm::vec2 p1 = RectTransform::Project(m, {r.x, r.YMax()});
    const glm::vec2 p2 = RectTransform::Project(m, {r.XMax(), r.YMax()});
    const glm::vec2 p3 = RectTransform::Project(m, {r.XMax(), r.y});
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
    // Tops of dirty trees, and every object with layout flags set (cleared after a pass).
    std::vector<Ref<RectTransform>> layoutQueue;
    std::vector<Ref<RectTransform>> flagged;
    // Objects placed during a pass, whose local positions are written at its end (not owned; the
    // list lives within one pass).
    std::vector<RectTransform*> touched;
    std::vector<Target> targets;
    DrawList drawList;
    bool inLayout = false;
    bool building = false;
    int screenWidth = -1;
    int screenHeight = -1;

    // ---- layout ----
    //
    // Only what changed is laid out again. A change flags its object dirty and every ancestor
    // subDirty, and queues the top of that tree. A pass then, per axis (horizontal first, as wrapped
    // heights need widths):
    // - computes the layout sizes of the dirty objects and their ancestors, children first;
    // - places the tree from the top: an object's rectangle comes from its parent's; its children are
    //   placed again when its rectangle changed, when it is a layout group on a dirty path, or when
    //   they are dirty themselves, and left alone otherwise.
    // An object whose width changed has its height inputs computed again in the vertical half.

    void Flag(RectTransform& rt) {
        if (rt.flagged) return;
        rt.flagged = true;
        flagged.emplace_back(&rt);
    }

    void ClearFlags() {
        for (auto& ref : flagged) {
            if (RectTransform* rt = ref.Get()) {
                rt->dirty[0] = rt->dirty[1] = false;
                rt->subDirty[0] = rt->subDirty[1] = false;
                rt->flagged = false;
            }
        }
        flagged.clear();
    }

    // The vertical inputs of an object whose width changed during this pass.
    void MarkVertical(RectTransform& rt) {
        Flag(rt);
        rt.dirty[1] = true;
        for (RectTransform* p = rt.ParentRect(); p && p->attached && !p->subDirty[1]; p = p->ParentRect()) {
            Flag(*p);
            p->subDirty[1] = true;
        }
    }

    static void CacheSizes(RectTransform& rt, int axis) {
        const LayoutUtility::Sizes sizes = LayoutUtility::GetSizes(rt, axis);
        rt.layoutSizes[axis][0] = sizes.min;
        rt.layoutSizes[axis][1] = sizes.preferred;
        rt.layoutSizes[axis][2] = sizes.flexible;
        if (axis == 0) rt.ignoringLayout = sizes.ignore;
    }

    void CalcTree(RectTransform& rt, int axis) {
        for (RectTransform* c : rt.AttachedChildren())
            if (c->dirty[axis] || c->subDirty[axis]) CalcTree(*c, axis);
        for (ILayoutElement* e : rt.layoutElements) {
            if (axis == 0) e->CalculateLayoutInputHorizontal();
            else e->CalculateLayoutInputVertical();
        }
        CacheSizes(rt, axis);
    }

    static bool Differs(float a, float b) { return a != b; }

    void SetTree(RectTransform& rt, int axis, const Rect& parentRect) {
        const Rect before = rt.rect;
        const glm::vec2 positionBefore = rt.layoutPosition;
        // The vertical half places the other axis again: a grid sets both positions in it.
        if (axis == 1) rt.ComputeAxis(0, parentRect);
        rt.ComputeAxis(axis, parentRect);
        if (rt.fitter) {
            rt.fitter->SetLayoutAxis(axis);
            rt.ComputeAxis(axis, parentRect);
        }
        const bool xChanged = Differs(before.x, rt.rect.x) || Differs(before.width, rt.rect.width);
        const bool yChanged = Differs(before.y, rt.rect.y) || Differs(before.height, rt.rect.height);
        const bool rectChanged = axis == 0 ? xChanged : (xChanged || yChanged);
        if ((rectChanged || positionBefore != rt.layoutPosition || !rt.positionWritten) && !rt.touched) {
            rt.touched = true;
            touched.push_back(&rt);
        }
        if (axis == 0 && Differs(before.width, rt.rect.width)) MarkVertical(rt);
        if (!rectChanged && !rt.dirty[axis] && !rt.subDirty[axis]) return;
        LayoutGroup* group = rt.layoutGroup;
        if (group) {
            if (axis == 0) group->SetLayoutHorizontal();
            else group->SetLayoutVertical();
        }
        for (RectTransform* c : rt.AttachedChildren())
            if (group || rectChanged || c->dirty[axis] || c->subDirty[axis]) SetTree(*c, axis, rt.rect);
    }

    void RunLayout(RectTransform& top) {
        RectTransform* parent = top.ParentRect();
        const Rect parentRect = parent && parent->attached ? parent->rect : Rect();
        for (int axis = 0; axis < 2; ++axis) {
            CalcTree(top, axis);
            SetTree(top, axis, parentRect);
        }
        for (RectTransform* rt : touched) {
            rt->touched = false;
            rt->WriteLocalPosition();
        }
        touched.clear();
    }

    // ---- the draw list ----

    void Walk(RectTransform& rt, const WalkState& above, bool batchRoot) {
        if (!batchRoot && rt.canvas && rt.canvas->OverrideSorting()) return; // drawn in its own batch
        SceneObject& o = *rt.Owner();
        WalkState state = above;
        state.toScreen = RectTransform::ChildMatrix(above.toScreen, o);
        if (const CanvasGroup* g = rt.group) {
            state.alpha = (g->IgnoreParentGroups() ? 1.0f : above.alpha) * g->Alpha();
            state.blocks = (g->IgnoreParentGroups() ? true : above.blocks) && g->BlocksRaycasts();
        }
        if (Graphic* graphic = rt.graphic) {
            const bool clipped = state.clipped && graphic->Maskable();
            const Rect bounds = Bounds(state.toScreen, rt.rect);
            // Wholly outside the clip (a row scrolled out of its viewport): nothing to paint or hit.
            const bool culled = clipped && !bounds.Overlaps(state.clip) && !graphic->DrawsOutsideRect();
            if (state.alpha > 0.0f && !culled) {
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
            if (!culled && graphic->RaycastTarget() && state.blocks && rt.rect.width > 0.0f && rt.rect.height > 0.0f) {
                Target t;
                t.graphic.Reset(graphic);
                t.toScreen = state.toScreen;
                t.local = rt.rect;
                t.bounds = bounds;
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
        for (RectTransform* c : rt.AttachedChildren()) Walk(*c, state, false);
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
    impl->Flag(rect);
    rect.dirty[0] = rect.dirty[1] = true;
    RectTransform* top = &rect;
    for (RectTransform* p = rect.ParentRect(); p && p->attached; p = p->ParentRect()) {
        // Flagged before: everything above is too, and the top is queued.
        if (p->subDirty[0] && p->subDirty[1]) return;
        impl->Flag(*p);
        p->subDirty[0] = p->subDirty[1] = true;
        top = p;
    }
    if (top->topQueued) return;
    top->topQueued = true;
    impl->layoutQueue.emplace_back(top);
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
            RectTransform* top = ref.Get();
            if (!top) continue;
            top->topQueued = false;
            if (!top->attached) continue;
            try {
                impl->RunLayout(*top);
            } catch (...) {
                for (RectTransform* rt : impl->touched) rt->touched = false;
                impl->touched.clear();
                Log::Error("Layout failed: " + DescribeException(std::current_exception()), top);
            }
        }
        impl->ClearFlags();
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
