#include "engine/ui/CanvasSystem.h"

#include "engine/Log.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/DrawItem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutUtility.h"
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
    explicit Impl(CanvasSystem& owner) : system(owner), events(owner) {}

    using WalkState = RectTransform::DrawState;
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

    CanvasSystem& system;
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
    // An object whose width changed has its height inputs computed again in the vertical half when
    // one of its layout elements takes heights from the width (wrapped text, a grid).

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

    // True when a layout element of the object may take its heights from its width.
    static bool HeightFollowsWidth(const RectTransform& rt) {
        for (const ILayoutElement* e : rt.layoutElements)
            if (e->HeightDependsOnWidth()) return true;
        return false;
    }

    // True when a leaf whose width changed keeps its heights at the new width (a text that breaks
    // into the same number of lines): then nothing above it is laid out again vertically for it.
    static bool HeightsKept(RectTransform& rt) {
        if (rt.layoutGroup || rt.fitter || !rt.AttachedChildren().empty()) return false;
        for (ILayoutElement* e : rt.layoutElements) e->CalculateLayoutInputVertical();
        const LayoutUtility::Sizes sizes = LayoutUtility::GetSizes(rt, 1);
        return sizes.min == rt.layoutSizes[1][0] && sizes.preferred == rt.layoutSizes[1][1] &&
               sizes.flexible == rt.layoutSizes[1][2];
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
    // Axes as the bits RectTransform keeps them in (1 << axis).
    static uint8_t AxisBits(bool x, bool y) { return static_cast<uint8_t>((x ? 1 : 0) | (y ? 2 : 0)); }

    // placeX: in the vertical half, the horizontal place may have changed since the horizontal
    // half (a grid sets both positions in its vertical placement, or the parent moved sideways).
    void SetTree(RectTransform& rt, int axis, const Rect& parentRect, bool placeX = true) {
        const Rect before = rt.rect;
        const glm::vec2 positionBefore = rt.layoutPosition;
        if (axis == 1 && placeX) rt.ComputeAxis(0, parentRect);
        rt.ComputeAxis(axis, parentRect);
        if (rt.fitter) {
            rt.fitter->SetLayoutAxis(axis);
            rt.ComputeAxis(axis, parentRect);
        }
        const bool xChanged = Differs(before.x, rt.rect.x) || Differs(before.width, rt.rect.width);
        const bool yChanged = Differs(before.y, rt.rect.y) || Differs(before.height, rt.rect.height);
        const bool rectChanged = axis == 0 ? xChanged : (xChanged || yChanged);
        if (xChanged || yChanged) rt.resized |= AxisBits(xChanged, yChanged);
        const bool movedX = positionBefore.x != rt.layoutPosition.x, movedY = positionBefore.y != rt.layoutPosition.y;
        if (movedX || movedY) rt.moved |= AxisBits(movedX, movedY);
        if ((rectChanged || movedX || movedY || !rt.positionWritten) && !rt.touched) {
            rt.touched = true;
            touched.push_back(&rt);
        }
        if (axis == 0 && Differs(before.width, rt.rect.width) && HeightFollowsWidth(rt) && !HeightsKept(rt))
            MarkVertical(rt);
        if (!rectChanged && !rt.dirty[axis] && !rt.subDirty[axis]) return;
        LayoutGroup* group = rt.layoutGroup;
        if (group) {
            if (axis == 0) group->SetLayoutHorizontal();
            else group->SetLayoutVertical();
        }
        const bool childrenPlaceX = axis == 1 && (xChanged || (group && group->PlacesBothAxesVertically()));
        for (RectTransform* c : rt.AttachedChildren())
            if (group || rectChanged || c->dirty[axis] || c->subDirty[axis]) SetTree(*c, axis, rt.rect, childrenPlaceX);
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
            const bool placedBefore = rt->positionWritten;
            const uint8_t resized = rt->resized, moved = rt->moved;
            rt->resized = rt->moved = 0;
            rt->WriteLocalPosition();
            if (placedBefore) system.MarkDrawLaidOut(*rt, resized, moved);
            else system.MarkDrawDirty(*rt);
        }
        touched.clear();
    }

    // ---- the draw list ----
    //
    // The list and the raycast targets are kept from build to build and edited in place. A change
    // marks its object drawDirty and every ancestor drawSubDirty; a build walks the trees again but
    // takes over, untouched, the items and targets of every subtree that is unmarked and starts
    // from the same state as before (matrix, alpha, clip, order), so a changed text costs its own
    // items and the walk down to it. A subtree that lies wholly outside the clip above it (a row
    // scrolled out of its viewport) adds nothing and is not walked.
    //
    // Where a subtree's old items are: the walk keeps a cursor into each list, and everything
    // before the cursor is already this build's, so the old items of the object being walked begin
    // right at the cursor; its record says how many there are.

    struct Output {
        std::vector<DrawItem>* items = nullptr;
        std::vector<Target>* targets = nullptr;
        size_t item = 0;
        size_t target = 0;
    };

    // Puts fresh in place of the count items at the position (moving them out of fresh).
    template <class T>
    static void Splice(std::vector<T>& list, size_t at, size_t count, std::vector<T>& fresh) {
        const auto first = list.begin() + static_cast<std::ptrdiff_t>(at);
        const size_t common = std::min(count, fresh.size());
        std::move(fresh.begin(), fresh.begin() + static_cast<std::ptrdiff_t>(common), first);
        if (fresh.size() > common)
            list.insert(first + static_cast<std::ptrdiff_t>(common),
                        std::make_move_iterator(fresh.begin() + static_cast<std::ptrdiff_t>(common)),
                        std::make_move_iterator(fresh.end()));
        else if (count > common)
            list.erase(first + static_cast<std::ptrdiff_t>(common), first + static_cast<std::ptrdiff_t>(count));
        fresh.clear();
    }

    template <class T>
    static void Erase(std::vector<T>& list, size_t at, size_t count) {
        const auto first = list.begin() + static_cast<std::ptrdiff_t>(at);
        list.erase(first, first + static_cast<std::ptrdiff_t>(count));
    }

    // The bounds of every graphic of the subtree in the object's own space (see drawBounds).
    static void Measure(RectTransform& rt) {
        if (!rt.drawBoundsStale) return;
        bool empty = true, unlimited = false;
        glm::vec2 lo(0.0f), hi(0.0f);
        if (const Graphic* graphic = rt.graphic) {
            if (!graphic->Maskable() || graphic->DrawsOutsideRect()) unlimited = true;
            else {
                lo = rt.rect.Min();
                hi = rt.rect.Max();
                empty = false;
            }
        }
        for (RectTransform* c : rt.AttachedChildren()) {
            if (unlimited) break;
            if (c->canvas && c->canvas->OverrideSorting()) continue; // drawn in its own batch
            Measure(*c);
            if (c->drawBoundsUnlimited) {
                unlimited = true;
            } else if (!c->drawBoundsEmpty) {
                const Rect r = Placed(*c->Owner(), c->drawBounds);
                lo = empty ? r.Min() : glm::min(lo, r.Min());
                hi = empty ? r.Max() : glm::max(hi, r.Max());
                empty = false;
            }
        }
        rt.drawBounds = empty ? Rect() : Rect::MinMax(lo, hi);
        rt.drawBoundsEmpty = empty;
        rt.drawBoundsUnlimited = unlimited;
        rt.drawBoundsStale = 0;
    }

    // The axes of the parent's space along which a change of the object's own along axes shows:
    // a turned object's extent along either takes both of its own.
    static uint8_t AxesAbove(const SceneObject& object, uint8_t axes) {
        if (axes == 0 || axes == RectTransform::kBothAxes) return axes;
        return object.LocalRotation() != glm::quat(1.0f, 0.0f, 0.0f, 0.0f) ? RectTransform::kBothAxes : axes;
    }

    // A rectangle of a child's space in its parent's space (the usual unturned child: scaled and
    // moved, no matrix).
    static Rect Placed(const SceneObject& child, const Rect& r) {
        if (child.LocalRotation() != glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) return Bounds(RectTransform::LocalMatrix(child), r);
        const glm::vec2 s(child.LocalScale()), t(child.LocalPosition());
        return Rect::MinMax(r.Min() * s + t, r.Max() * s + t);
    }

    // True when nothing of the subtree can paint or be hit inside the clip above it.
    static bool OutsideClip(RectTransform& rt, const WalkState& above, const glm::mat4& toScreen) {
        if (!above.clipped) return false;
        // Without a graphic of its own it is walked: its children are tried one by one, and a
        // container of shown rows needs no measuring.
        const Graphic* graphic = rt.graphic;
        if (!graphic) return false;
        // Its own graphic shows: the subtree is walked, whatever lies below (no need to measure it).
        if (!graphic->Maskable() || graphic->DrawsOutsideRect() || Bounds(toScreen, rt.rect).Overlaps(above.clip))
            return false;
        if (OutsideAlongKeptAxis(rt, above.clip, toScreen)) return true;
        Measure(rt);
        if (rt.drawBoundsUnlimited) return false;
        if (rt.drawBoundsEmpty) return true;
        return !WithMargin(Bounds(toScreen, rt.drawBounds)).Overlaps(above.clip);
    }

    // A pixel of margin around a subtree's screen bounds: the graphics' own tests below decide at
    // the edge.
    static Rect WithMargin(const Rect& b) { return Rect(b.x - 1.0f, b.y - 1.0f, b.width + 2.0f, b.height + 2.0f); }

    // True when the subtree's bounds are stale along one axis only and their extent along the
    // other, which still holds, puts them outside the clip: a row below the viewport that only got
    // wider is not measured again. Only where that axis of the screen follows from the same axis of
    // the object's space alone (nothing turns it); the test is the one a measure would be followed
    // by, along that axis, so its answer is the same.
    static bool OutsideAlongKeptAxis(const RectTransform& rt, const Rect& clip, const glm::mat4& toScreen) {
        if (rt.drawBoundsStale != 1 && rt.drawBoundsStale != 2) return false;
        if (rt.drawBoundsUnlimited || rt.drawBoundsEmpty) return false;
        const int kept = rt.drawBoundsStale == 1 ? 1 : 0, other = 1 - kept;
        if (toScreen[other][kept] != 0.0f) return false;
        // The stale axis left out, so nothing of it reaches the kept one.
        Rect local = rt.drawBounds;
        if (kept == 1) local.x = local.width = 0.0f;
        else local.y = local.height = 0.0f;
        const Rect b = WithMargin(Bounds(toScreen, local));
        return !(clip.Min()[kept] < b.Max()[kept] && clip.Max()[kept] > b.Min()[kept]);
    }

    // Where an object's graphic lies on the screen, whether the clip above applies to it, and
    // whether it lies wholly outside that clip (a row scrolled out of its viewport: nothing to paint
    // or hit).
    struct OwnPlace {
        Rect bounds;
        bool clipped = false;
        bool culled = false;
    };
    static OwnPlace PlaceOwn(const RectTransform& rt, const Graphic& graphic, const WalkState& state) {
        OwnPlace place;
        place.bounds = Bounds(state.toScreen, rt.rect);
        place.clipped = state.clipped && graphic.Maskable();
        place.culled = place.clipped && !place.bounds.Overlaps(state.clip) && !graphic.DrawsOutsideRect();
        return place;
    }

    // What the object itself adds: its graphic's items and its raycast target. True when the clip
    // culled the graphic or some of its items.
    bool DrawOwn(RectTransform& rt, const WalkState& state, std::vector<Target>& target) {
        Graphic* graphic = rt.graphic;
        if (!graphic) return false;
        SceneObject& o = *rt.Owner();
        const auto [bounds, clipped, culled] = PlaceOwn(rt, *graphic, state);
        bool cut = culled;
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
            try {
                graphic->PopulateDrawList(context, own);
            } catch (...) {
                Log::Error("A graphic failed to draw: " + DescribeException(std::current_exception()), &o);
            }
            // Items wholly outside the clip paint nothing.
            if (clipped)
                cut = std::erase_if(own.items, [&](const DrawItem& item) { return !item.rect.Overlaps(state.clip); }) > 0;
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
            target.push_back(std::move(t));
        }
        return cut;
    }

    // The object's own items and target of the last build, at the cursors, moved to where the
    // object now is: placed again from their local rectangles, so they are exactly what drawing it
    // again would give. False (nothing changed) when that would not hold: the graphic does not draw
    // placed rectangles only, or the clip culls it or cut some of its items, then or now.
    bool MoveOwn(RectTransform& rt, const WalkState& state, const Output& out) {
        const Graphic* graphic = rt.graphic;
        if (!graphic) return true;
        const RectTransform::DrawRecord& record = rt.drawRecord;
        if (record.ownClipped || !graphic->DrawsPlacedRectsOnly()) return false;
        const auto [bounds, clipped, culled] = PlaceOwn(rt, *graphic, state);
        if (culled) return false;
        DrawItem* items = out.items->data() + out.item;
        for (size_t i = 0; i < record.ownItems; ++i) {
            GraphicDrawContext::Project(items[i], state.toScreen);
            // Cut now: drawn again, in place of these items.
            if (clipped && !items[i].rect.Overlaps(state.clip)) return false;
        }
        Target* targets = out.targets->data() + out.target;
        for (size_t i = 0; i < record.ownTargets; ++i) {
            targets[i].toScreen = state.toScreen;
            targets[i].bounds = bounds;
        }
        return true;
    }

    // Walks one subtree into out at its cursors. inList: the subtree's items and targets of the
    // last build lie at the cursors (as its record counts them).
    void Walk(RectTransform& rt, const WalkState& above, bool batchRoot, bool inList, Output& out) {
        if (!batchRoot && rt.canvas && rt.canvas->OverrideSorting()) return; // drawn in its own batch
        RectTransform::DrawRecord& record = rt.drawRecord;
        if (inList && !rt.drawDirty && !rt.drawSubDirty && !rt.drawMoved && above == record.above) {
            out.item += record.items;
            out.target += record.targets;
            return;
        }
        // Nothing of the subtree changed but its place on the screen: its items are moved.
        if (inList && !rt.drawDirty && !rt.drawSubDirty && !rt.drawChildrenChanged && !record.culled &&
            SameButPlace(above, record.above)) {
            WalkHere(rt, above, true, out, true);
            return;
        }
        // Children taken over one by one only when they are those the record counted.
        if (inList && (record.culled || rt.drawChildrenChanged)) {
            Erase(*out.items, out.item, record.items);
            Erase(*out.targets, out.target, record.targets);
            inList = false;
        }
        // A new subtree amid the list is gathered on the side and put in at once.
        if (!inList && (out.item < out.items->size() || out.target < out.targets->size())) {
            Output side{&sideItems, &sideTargets, 0, 0};
            WalkHere(rt, above, false, side);
            Splice(*out.items, out.item, 0, sideItems);
            Splice(*out.targets, out.target, 0, sideTargets);
            out.item += record.items;
            out.target += record.targets;
            return;
        }
        WalkHere(rt, above, inList, out);
    }

    // True when two walk states differ at most in where they put the object's space on the screen
    // (the matrix's translation).
    static bool SameButPlace(const WalkState& a, const WalkState& b) {
        return a.toScreen[0] == b.toScreen[0] && a.toScreen[1] == b.toScreen[1] && a.toScreen[2] == b.toScreen[2] &&
               a.alpha == b.alpha && a.blocks == b.blocks && a.clipped == b.clipped && a.clip == b.clip &&
               a.sortingOrder == b.sortingOrder;
    }

    // moved: only the subtree's place changed since the last build (inList then).
    void WalkHere(RectTransform& rt, const WalkState& above, bool inList, Output& out, bool moved = false) {
        RectTransform::DrawRecord& record = rt.drawRecord;
        const size_t firstItem = out.item, firstTarget = out.target;
        const size_t oldItems = inList ? record.items : 0, oldTargets = inList ? record.targets : 0;
        // Cleared first: a change made while this subtree is drawn waits for the next build.
        rt.drawDirty = rt.drawSubDirty = rt.drawChildrenChanged = rt.drawMoved = false;
        record.above = above;
        SceneObject& o = *rt.Owner();
        WalkState state = above;
        state.toScreen = RectTransform::ChildMatrix(above.toScreen, o);
        if (OutsideClip(rt, above, state.toScreen)) {
            Erase(*out.items, out.item, oldItems);
            Erase(*out.targets, out.target, oldTargets);
            record.ownItems = record.items = record.ownTargets = record.targets = 0;
            record.culled = true;
            return;
        }
        record.culled = false;
        if (const CanvasGroup* g = rt.group) {
            state.alpha = (g->IgnoreParentGroups() ? 1.0f : above.alpha) * g->Alpha();
            state.blocks = (g->IgnoreParentGroups() ? true : above.blocks) && g->BlocksRaycasts();
        }
        if (moved && MoveOwn(rt, state, out)) {
            out.item += record.ownItems;
            out.target += record.ownTargets;
        } else {
            record.ownClipped = DrawOwn(rt, state, ownTargets);
            const size_t items = own.items.size(), targets = ownTargets.size();
            Splice(*out.items, out.item, inList ? record.ownItems : 0, own.items);
            Splice(*out.targets, out.target, inList ? record.ownTargets : 0, ownTargets);
            out.item += items;
            out.target += targets;
            record.ownItems = items;
            record.ownTargets = targets;
        }
        if (rt.mask) {
            const Rect clip = Bounds(state.toScreen, rt.rect);
            state.clip = state.clipped ? state.clip.Intersect(clip) : clip;
            state.clipped = true;
        }
        for (RectTransform* c : rt.AttachedChildren()) Walk(*c, state, false, inList, out);
        record.items = out.item - firstItem;
        record.targets = out.target - firstTarget;
    }

    // The batch roots of the last build, in order: a build takes over their lists only when they
    // are the same.
    std::vector<RectTransform*> roots;
    // One graphic's items and target on their way into the lists, and a new subtree's.
    DrawList own;
    std::vector<Target> ownTargets;
    std::vector<DrawItem> sideItems;
    std::vector<Target> sideTargets;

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
                for (RectTransform* rt : impl->touched) {
                    rt->touched = false;
                    rt->resized = rt->moved = 0;
                }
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

void CanvasSystem::MarkDrawDirty(RectTransform& rect) {
    rect.drawDirty = true;
    rect.drawBoundsStale = RectTransform::kBothAxes;
    MarkDrawAncestors(rect, RectTransform::kBothAxes);
}

void CanvasSystem::MarkDrawMoved(RectTransform& rect) {
    // The subtree's bounds in its own space stay; its parent's change.
    rect.drawMoved = true;
    MarkDrawAncestors(rect, RectTransform::kBothAxes);
}

void CanvasSystem::MarkDrawLaidOut(RectTransform& rect, uint8_t resized, uint8_t moved) {
    // A canvas's scale follows the screen, and the layout writes it unseen.
    if (rect.canvas) {
        MarkDrawDirty(rect);
    } else if (!resized) {
        rect.drawMoved = true;
        MarkDrawAncestors(rect, moved);
    } else {
        rect.drawDirty = true;
        rect.drawBoundsStale |= resized;
        MarkDrawAncestors(rect, resized | moved);
    }
}

void CanvasSystem::MarkDrawAncestors(RectTransform& rect, uint8_t axes) {
    drawDirty = true;
    // Up to the top, or to an ancestor marked since this build began and not measured or walked
    // since, whose bounds are already stale along the axes: everything above that one is marked
    // along them (a mark goes up with each stale axis, and a measure makes every axis of the whole
    // subtree true). Marks of older builds do not stop it (a subtree left out of a build, inactive
    // or outside its clip, keeps its own).
    axes = Impl::AxesAbove(*rect.Owner(), axes);
    for (RectTransform* p = rect.ParentRect(); p; p = p->ParentRect()) {
        if (p->drawMarkBuild == drawListBuilds && p->drawSubDirty && (p->drawBoundsStale & axes) == axes) break;
        p->drawSubDirty = true;
        p->drawBoundsStale |= axes;
        p->drawMarkBuild = drawListBuilds;
        axes = Impl::AxesAbove(*p->Owner(), axes);
    }
}

void CanvasSystem::Update() {
    ResolveLayout();
    if (!drawDirty || impl->building) return;
    impl->building = true;
    drawDirty = false;
    ++drawListBuilds;
    std::vector<std::pair<RectTransform*, Impl::WalkState>> batches;
    for (Canvas* canvas : Canvases()) {
        RectTransform* rt = RectTransform::Of(canvas->Owner());
        if (!rt || !rt->attached) continue;
        Impl::WalkState state = canvas->IsRootCanvas() ? Impl::WalkState() : Impl::StateAbove(*rt);
        state.sortingOrder = canvas->RenderOrder();
        batches.emplace_back(rt, state);
    }
    bool inList = !rebuildAll && batches.size() == impl->roots.size();
    for (size_t i = 0; inList && i < batches.size(); ++i) inList = batches[i].first == impl->roots[i];
    rebuildAll = false;
    impl->roots.clear();
    if (!inList) {
        impl->drawList.items.clear();
        impl->targets.clear();
    }
    Impl::Output out{&impl->drawList.items, &impl->targets, 0, 0};
    for (auto& [rt, state] : batches) {
        impl->roots.push_back(rt);
        impl->Walk(*rt, state, true, inList, out);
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
