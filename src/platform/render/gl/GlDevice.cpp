#include "platform/render/gl/GlDevice.h"

#include "platform/render/EdgeAreas.h"
#include "platform/render/Layer.h"
#include "platform/render/PixelsAround.h"
#include "platform/render/Underlay.h"

#include <GLES3/gl3.h>
#include <glm/ext/matrix_clip_space.hpp>

namespace {
/// The frames drawn whole in a row after which the picture is no longer kept.
constexpr int KeptThroughWhole = 2;

void ClearTo(Color color) {
    glDepthMask(true);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

Color Opaque(Color color) {
    return {color.r, color.g, color.b, 1};
}

/// Whatever of a window the screen and its backdrop leave, while its size changes.
void ClearWindow(const DrawList& list, Vector2Int windowSize) {
    if (windowSize != list.screen.size)
        ClearTo(Opaque(list.screen.background));
}

/// The most areas of a camera's texture that are remembered as up to date; past it, only the newest.
constexpr size_t MostHeldAreas = 8;

bool Contains(const Damage::Area& outer, const Damage::Area& inner) {
    return glm::all(glm::lessThanEqual(outer.min, inner.min)) && glm::all(glm::lessThanEqual(inner.max, outer.max));
}

/// What of a camera's texture the frame shows: the pieces under the overlay's items, unless the scene or another
/// camera shows it too.
std::vector<Damage::Area> WantedOf(const DrawList& list, const CameraPass& rig) {
    const bool elsewhere =
        ShowsTexture(list.screen, *rig.target) ||
        std::ranges::any_of(list.rigs, [&](const CameraPass& other) { return ShowsTexture(other, *rig.target); });
    if (elsewhere)
        return {{{0, 0}, rig.size}};
    // Fine, so that a mesh beside the pieces is not drawn for the pixels of it that a grid adds.
    constexpr int Grid = 2;
    return Damage::ShownOf(list.overlay, list.screen.size, *rig.target, rig.size, Grid);
}

/// Whether any instance of the draw may touch `area` of the pass's picture.
bool Reaches(const CameraPass& pass, const MeshDraw& draw, const Damage::Area& area) {
    const Vector2 size(pass.size);
    for (uint32_t i = draw.firstInstance; i < draw.firstInstance + draw.instanceCount; ++i) {
        const Bounds bounds = draw.mesh->bounds.Transformed(Matrix4(pass.instances[i].place));
        Vector2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
        for (int corner = 0; corner < 8; ++corner) {
            const Vector3 point =
                glm::mix(bounds.min, bounds.max, Vector3(corner & 1, corner >> 1 & 1, corner >> 2 & 1));
            const Vector4 clip = pass.toClip * Vector4(point, 1);
            // Behind the eye, it may reach anywhere.
            if (clip.w <= 0)
                return true;
            const Vector2 pixel = (Vector2(clip) / clip.w * 0.5f + 0.5f) * size;
            low = glm::min(low, pixel);
            high = glm::max(high, pixel);
        }
        // The pixels that hold any of it, whole.
        const Vector2Int min(glm::floor(low)), max(glm::ceil(high));
        if (glm::all(glm::lessThan(min, area.max)) && glm::all(glm::lessThan(area.min, max)))
            return true;
    }
    return false;
}

/// Refills `reach` with the screen pixels that each batch of `quads` may touch, within its clip.
void ReachOfBatches(const QuadList& quads, std::vector<Rect>& reach) {
    reach.clear();
    for (const QuadList::Batch& batch : quads.batches()) {
        Vector2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
        for (const QuadList::Item& item : quads.items().subspan(batch.first, batch.count))
            for (const Quad::Corner& corner : item.quad.corners) {
                low = glm::min(low, corner.position);
                high = glm::max(high, corner.position);
            }
        const Rect around = PixelsAround(low, high);
        reach.push_back(batch.clip ? around.Intersection(*batch.clip) : around);
    }
}

bool Overlap(std::span<const Damage::Area> areas) {
    for (size_t i = 0; i < areas.size(); ++i)
        for (size_t j = i + 1; j < areas.size(); ++j)
            if (Damage::Overlap(areas[i], areas[j]))
                return true;
    return false;
}

/// The whole pixels that a scissor round `pixels` holds.
Damage::Area ScissorOf(const Rect& pixels) {
    const Vector2Int min = glm::round(pixels.min());
    return {min, glm::max(Vector2Int(glm::round(pixels.max())), min)};
}

void ScissorTo(const Damage::Area& pixels, Vector2Int corner) {
    const Vector2Int size = pixels.max - pixels.min;
    glScissor(corner.x + pixels.min.x, corner.y + pixels.min.y, size.x, size.y);
}
} // namespace

void GlDevice::DrawToWindow(const DrawList& list, Vector2Int windowSize, Vector2Int corner, IOverlayPainter* painter) {
    // What a painter drew is kept in no picture, and would stay in a window that keeps its own.
    const bool painting = painter && painter->Changed();
    Draw(
        list, windowSize, corner, [] { glBindFramebuffer(GL_FRAMEBUFFER, 0); },
        _windowKeeps && !painting ? Keeper::Window : Keeper::None);
    Surround(list, windowSize, corner, painter);
}

Picture GlDevice::Capture(const DrawList& list, Vector2Int windowSize, Vector2Int corner, IOverlayPainter* painter) {
    // Its picture stays, and is drawn into as a window that keeps its own would be.
    const bool painting = painter && painter->Changed();
    Draw(
        list, windowSize, corner, [&] { _capture.Begin(windowSize, 1, _sampledBuffers); },
        _windowKeeps && !painting ? Keeper::Capture : Keeper::None);
    Surround(list, windowSize, corner, painter);

    Picture picture(windowSize.x, windowSize.y);
    _capture.BindForReading();
    glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    return picture;
}

void GlDevice::Draw(const DrawList& list, Vector2Int windowSize, Vector2Int corner,
                    const std::function<void()>& bindTarget, Keeper keeper) {
    // The picture is kept where the window shows it, so that each pixel is drawn as it would be into the window.
    const bool resized = std::exchange(_composedWindow, windowSize) != windowSize;
    const bool moved = std::exchange(_composedCorner, corner) != corner || resized;
    const bool anew = std::exchange(_redrawWhole, _keepsNothing) || moved;
    Damage damage = anew ? Damage::Whole() : Damage::Between(_drawn, list);
    // The layer beneath a dimmer is kept once it has held still for a frame, and until it moves.
    const uint32_t layerEnd = anew ? 0 : Layer::EndOf(list);
    const bool layerStill = layerEnd > 0 && Layer::Still(_drawn, list, layerEnd);
    const bool layerKept = layerStill && _layerEnd == layerEnd;
    PlanUnderlay(list, damage, anew, layerStill ? layerEnd : 0);
    DrawCameras(list);
    const Vector2Int size = list.screen.size, end = corner + size;
    const Damage::Area whole{{0, 0}, size};
    glDisable(GL_DEPTH_TEST);
    _quads.Upload(list.overlay);
    _layerEnd = layerStill ? layerEnd : 0;
    _statistics.overLayer = layerStill;
    if (!layerStill)
        _layer = RenderTarget(RenderTarget::Depth::Untested);
    if (layerStill && !layerKept) {
        _layer.Begin(size, 1, _sampledBuffers);
        glEnable(GL_SCISSOR_TEST);
        ComposeWhole(list, {0, 0}, false);
        glDisable(GL_SCISSOR_TEST);
    }
    // A target that keeps its picture, as a window may, is the kept picture itself once it holds the last frame.
    const bool targetKeeps = keeper != Keeper::None;
    if (std::exchange(_holder, keeper) != keeper)
        damage = Damage::Whole();
    // Frames drawn whole go straight to the target, and cost what they did before any picture was kept. The picture
    // is kept while frames change in part or above a kept layer, from the first of them on, which is drawn whole into
    // it, and through a few drawn whole among them, as when a popup's chest shakes.
    _wholeInARow = damage.whole && !layerStill ? _wholeInARow + 1 : 0;
    const bool kept = !targetKeeps && (_wholeInARow == 0 || (_kept && _wholeInARow <= KeptThroughWhole));
    if (!std::exchange(_kept, kept) && kept)
        damage = Damage::Whole();
    if (!damage.whole) {
        ReachOfBatches(list.overlay, _batchReach);
        KeepUnderlay(list, damage.areas, layerStill);
    }
    if (kept)
        _composed.Begin(windowSize, 1, _sampledBuffers);
    else
        bindTarget();
    if (!kept && damage.whole)
        ClearWindow(list, windowSize);
    glViewport(corner.x, corner.y, size.x, size.y);
    glEnable(GL_SCISSOR_TEST);
    if (damage.whole) {
        ComposeWhole(list, corner, layerStill);
        _statistics.redrawnPixels = whole.size();
    }
    // A software rasteriser copies into a picture only once all that was drawn into it before is finished, which
    // costs it a round of its threads for each area drawn before the copy; so what lies beneath every area goes in
    // first, unless two areas overlap, where what they share would take the items of both. Where the canvas beneath a
    // camera's picture is kept, it goes in in place of all that lies beneath the picture.
    const bool apart = !Overlap(damage.areas);
    const auto [firstComposed, endComposed] = ItemsComposed(list, layerStill);
    if (apart) {
        for (size_t i = 0; i < damage.areas.size(); ++i)
            if (_underlayEnds[i] == 0)
                DrawBeneath(list, damage.areas[i], corner, layerStill);
        LayUnderlay(list, damage.areas, corner);
    }
    for (size_t i = 0; i < damage.areas.size(); ++i) {
        const Damage::Area& area = damage.areas[i];
        if (!apart)
            DrawBeneath(list, area, corner, layerStill);
        DrawOverlay(list, area, corner, {_underlayEnds[i] > 0 ? _underlayEnds[i] : firstComposed, endComposed},
                    _batchReach, {});
        _statistics.redrawnPixels += area.size();
    }
    glDisable(GL_SCISSOR_TEST);
    if (!kept)
        return;
    bindTarget();
    ClearWindow(list, windowSize);
    _composed.BindForReading();
    glBlitFramebuffer(corner.x, corner.y, end.x, end.y, corner.x, corner.y, end.x, end.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

void GlDevice::DrawCameras(const DrawList& list) {
    _statistics = {};
    _textures.Sweep();
    _meshes.Sweep();
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
    glDisable(GL_SCISSOR_TEST);

    bool screenChanged = _keepsNothing || list.screen != _drawn.screen;
    std::erase_if(_heldAreas, [&](const auto& held) {
        return std::ranges::none_of(list.rigs, [&](const CameraPass& rig) { return rig.target.get() == held.first; });
    });
    for (const CameraPass& rig : list.rigs) {
        std::vector<Damage::Area>& held = _heldAreas[rig.target.get()];
        if (_keepsNothing || std::ranges::find(_drawn.rigs, rig) == _drawn.rigs.end())
            held.clear();
        std::vector<Damage::Area> wanted = WantedOf(list, rig);
        std::erase_if(wanted, [&](const Damage::Area& area) {
            return std::ranges::any_of(held, [&](const Damage::Area& each) { return Contains(each, area); });
        });
        if (wanted.empty())
            continue;
        DrawPass(rig, _textures.TargetOf(*rig.target), rig.samples, wanted);
        held.insert(held.end(), wanted.begin(), wanted.end());
        if (held.size() > MostHeldAreas)
            held.erase(held.begin(), held.end() - static_cast<std::ptrdiff_t>(wanted.size()));
        screenChanged |= ShowsTexture(list.screen, *rig.target);
    }
    // A texture of a screen that was left, such as a shared one that stays loaded, needs nothing drawn in.
    _textures.Rest(list.rigs);
    if (screenChanged && !list.screen.draws.empty()) {
        _screenSmoothed = _samplesAreDear && list.screen.edgeSmoothing && list.screen.samples > 1;
        _statistics.screenSamples = _screenSmoothed ? 1 : list.screen.samples;
        _statistics.screenSmoothed = _screenSmoothed;
        DrawPass(list.screen, _screen, _statistics.screenSamples);
        if (_screenSmoothed)
            _smoother.Smooth(_screen, list.screen.size, EdgeAreas(list.screen));
    }
    _drawn = list;
}

void GlDevice::DrawPass(const CameraPass& pass, RenderTarget& target, int samples,
                        std::span<const Damage::Area> areas) {
    glEnable(GL_DEPTH_TEST);
    _meshes.Prepare(pass);
    _quads.Upload(pass.quads);
    target.Begin(pass.size, samples, _sampledBuffers);
    const Damage::Area whole{{0, 0}, pass.size};
    const bool inPart = !areas.empty();
    if (!inPart)
        areas = std::span(&whole, 1);
    else
        glEnable(GL_SCISSOR_TEST);
    // The alpha of a picture whose edges are smoothed after says what must stay sharp. See-through meshes leave it as
    // it stands, so that a sign behind smoke stays sharp; world quads lower it.
    const bool marksSharp = _screenSmoothed && !pass.target;
    for (const Damage::Area& area : areas) {
        glScissor(area.min.x, area.min.y, area.max.x - area.min.x, area.max.y - area.min.y);
        ClearTo(pass.target ? pass.background : Opaque(pass.background));
        if (marksSharp)
            glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
        for (const auto& draw : pass.draws) {
            if (const auto* mesh = std::get_if<MeshDraw>(&draw)) {
                if (!inPart || Reaches(pass, *mesh, area))
                    _meshes.Draw(pass, *mesh);
            } else {
                DrawWorldQuads(pass, std::get<QuadDraw>(draw), marksSharp);
            }
        }
        if (marksSharp)
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    glDisable(GL_SCISSOR_TEST);
    for (const Damage::Area& area : areas)
        target.End(area.min, area.max);
}

void GlDevice::DrawWorldQuads(const CameraPass& pass, const QuadDraw& draw, bool marksSharp) {
    if (draw.onTop)
        glDisable(GL_DEPTH_TEST);
    // Where they cover the screen, its alpha falls, and the smoothing of edges leaves their text and sprites sharp.
    if (marksSharp)
        glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
    for (const QuadList::Batch& batch : pass.quads.batches().subspan(draw.firstBatch, draw.batchCount))
        _quads.Draw(batch, pass.toClip * draw.place);
    if (marksSharp)
        glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
}

std::pair<uint32_t, uint32_t> GlDevice::ItemsComposed(const DrawList& list, bool overLayer) const {
    // Into the layer go the items beneath its end, and over it those above.
    return {overLayer ? _layerEnd : 0,
            overLayer || _layerEnd == 0 ? static_cast<uint32_t>(list.overlay.items().size()) : _layerEnd};
}

void GlDevice::ComposeWhole(const DrawList& list, Vector2Int corner, bool overLayer) {
    // The yardstick skips nothing, so that it shows a pixel skipped that should have been drawn.
    const auto [first, end] = ItemsComposed(list, overLayer);
    const std::vector<Damage::Cover> covers =
        _keepsNothing ? std::vector<Damage::Cover>() : Damage::CoversOf(list.overlay, list.screen.size, first, end);
    Compose(list, {{0, 0}, list.screen.size}, corner, overLayer, {}, covers);
}

void GlDevice::Compose(const DrawList& list, const Damage::Area& area, Vector2Int corner, bool overLayer,
                       std::span<const Rect> reach, std::span<const Damage::Cover> covers) {
    DrawBeneath(list, area, corner, overLayer);
    DrawOverlay(list, area, corner, ItemsComposed(list, overLayer), reach, covers);
}

void GlDevice::PlanUnderlay(const DrawList& list, Damage& damage, bool anew, uint32_t first) {
    if (anew || _keepsNothing)
        _heldUnderlay.clear();
    const auto end = static_cast<uint32_t>(list.overlay.items().size());
    // What is held, or may be, stays while the canvas beneath holds still and the picture still begins there.
    const auto gone = [&](const HeldUnderlay& held) {
        return held.first != first || !Layer::Still(_drawn, list, held.end, held.area) ||
               Underlay::EndIn(list, held.area, first, end) != held.end;
    };
    std::erase_if(_heldUnderlay, gone);
    std::erase_if(_stillUnderlay, gone);
    _underlayEnds.clear();
    _underlayMade.clear();
    // The yardstick keeps nothing; and where areas overlap, what one keeps would be drawn over by another.
    if (!_keepsNothing && !damage.whole && !Overlap(damage.areas)) {
        // A frame that changes nothing, as between the steps of a slow motion, keeps what may be kept.
        std::vector<HeldUnderlay> stillBefore =
            damage.areas.empty() ? _stillUnderlay : std::exchange(_stillUnderlay, {});
        const auto same = [](const HeldUnderlay& each, const Damage::Area& area, uint32_t from) {
            return each.end == from && Contains(each.area, area);
        };
        // Where it is drawn from, and whether it is to be kept first, for what is or may be kept: once it has held
        // still for two frames, so that what changes on every other one, as slow motion does, is not kept in vain.
        enum class Kept { No, Held, Still };
        const auto keptOf = [&](const Damage::Area& area) -> std::pair<Kept, uint32_t> {
            const std::optional<uint32_t> from = Underlay::EndIn(list, area, first, end);
            if (!from)
                return {Kept::No, 0};
            if (std::ranges::any_of(_heldUnderlay, [&](const HeldUnderlay& each) { return same(each, area, *from); }))
                return {Kept::Held, *from};
            return {Layer::Still(_drawn, list, *from, area) ? Kept::Still : Kept::No, *from};
        };
        // Each picture that is or may be drawn over what is kept beneath it is an area of its own, whose bounds stay
        // the same however the damage round it joins.
        std::vector<Damage::Area> areas;
        for (const Damage::Area& area : damage.areas) {
            std::vector<Damage::Area> boxes = Underlay::PicturesIn(list, area, first, end);
            std::erase_if(boxes, [&](const Damage::Area& box) { return keptOf(box).first == Kept::No; });
            const bool cut = !boxes.empty();
            for (const Damage::Area& piece : Underlay::CutAt(area, std::move(boxes))) {
                // What lies between the pictures came in as the damage joined; where nothing there changed, the
                // target holds it as it was. Items past the end of either list count there.
                if (cut && Underlay::PicturesIn(list, piece, 0, end).empty() &&
                    Layer::Still(_drawn, list, std::max(end, static_cast<uint32_t>(_drawn.overlay.items().size())),
                                 piece))
                    continue;
                const auto [kept, from] = keptOf(piece);
                const bool made =
                    kept == Kept::Still &&
                    std::ranges::any_of(stillBefore, [&](const HeldUnderlay& each) { return same(each, piece, from); });
                if (kept == Kept::Still && !made)
                    _stillUnderlay.push_back({piece, first, from});
                areas.push_back(piece);
                _underlayEnds.push_back(kept == Kept::Held || made ? from : 0);
                _underlayMade.push_back(made);
            }
        }
        damage.areas = std::move(areas);
    } else {
        _stillUnderlay.clear();
        _underlayEnds.assign(damage.areas.size(), 0);
        _underlayMade.assign(damage.areas.size(), false);
    }
    if (_heldUnderlay.empty() && std::ranges::none_of(_underlayMade, std::identity()))
        _underlay.reset();
    else if (!_underlay || Vector2Int(_underlay->width(), _underlay->height()) != list.screen.size)
        _underlay = std::make_shared<RenderTexture>(list.screen.size);
}

void GlDevice::KeepUnderlay(const DrawList& list, std::span<const Damage::Area> areas, bool overLayer) {
    const uint32_t first = ItemsComposed(list, overLayer).first;
    bool begun = false;
    for (size_t i = 0; i < areas.size(); ++i) {
        if (!_underlayMade[i])
            continue;
        if (!std::exchange(begun, true)) {
            _textures.TargetOf(*_underlay, RenderTarget::Depth::Untested).Begin(list.screen.size, 1, _sampledBuffers);
            glEnable(GL_SCISSOR_TEST);
        }
        DrawBeneath(list, areas[i], {0, 0}, overLayer);
        DrawOverlay(list, areas[i], {0, 0}, {first, _underlayEnds[i]}, _batchReach, {});
        std::erase_if(_heldUnderlay, [&](const HeldUnderlay& held) { return Damage::Overlap(held.area, areas[i]); });
        _heldUnderlay.push_back({areas[i], first, _underlayEnds[i]});
    }
    if (begun)
        glDisable(GL_SCISSOR_TEST);
}

void GlDevice::LayUnderlay(const DrawList& list, std::span<const Damage::Area> areas, Vector2Int corner) {
    // In one draw, as a copy into the picture being drawn would cost a software rasteriser a round of its threads
    // for each. Each quad covers whole pixels, and reads each at its middle, where filtering leaves it as it is.
    _underlayQuads.Clear();
    const Vector2 screen(list.screen.size);
    for (size_t i = 0; i < areas.size(); ++i)
        if (_underlayEnds[i] > 0) {
            const Rect place = Rect::MinMax(areas[i].min, areas[i].max);
            _underlayQuads.Add(
                Quad::Upright(place, Rect::MinMax(place.min() / screen, place.max() / screen), {255, 255, 255, 255}),
                _underlay, QuadList::Whole);
            ++_statistics.overUnderlay;
        }
    if (_underlayQuads.items().empty())
        return;
    ScissorTo({{0, 0}, list.screen.size}, corner);
    _quads.Upload(_underlayQuads);
    _statistics.overlayDrawCalls +=
        _quads.Draw(_underlayQuads.batches().front(), glm::ortho(0.0f, screen.x, 0.0f, screen.y));
    // So that letting go of `_underlay` frees it.
    _underlayQuads.Clear();
    _quads.Upload(list.overlay);
}

void GlDevice::DrawBeneath(const DrawList& list, const Damage::Area& area, Vector2Int corner, bool overLayer) {
    ScissorTo(area, corner);
    if (overLayer || !list.screen.draws.empty()) {
        if (overLayer)
            _layer.BindForReading();
        else if (_screenSmoothed)
            _smoother.BindForReading();
        else
            _screen.BindForReading();
        const Vector2Int min = corner + area.min, max = corner + area.max;
        glBlitFramebuffer(area.min.x, area.min.y, area.max.x, area.max.y, min.x, min.y, max.x, max.y,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
    } else if (ItemsComposed(list, overLayer).second < list.overlay.items().size() ||
               !list.overlay.Covers(Rect::MinMax(area.min, area.max))) {
        // Needless where an opaque item drawn here hides the area, as a screen's sky does. A software rasteriser clears
        // a part of a picture with a shader of its own, compiled when it is first needed.
        ClearTo(Opaque(list.screen.background));
    }
}

void GlDevice::DrawOverlay(const DrawList& list, const Damage::Area& area, Vector2Int corner,
                           std::pair<uint32_t, uint32_t> items, std::span<const Rect> reach,
                           std::span<const Damage::Cover> covers) {
    const Vector2Int size = list.screen.size;
    const Rect whole = Rect::MinMax({0, 0}, size), within = Rect::MinMax(area.min, area.max);
    // Of the items composed, none that an opaque one drawn after hides all over the area, as the sea of the menu's
    // beach hides its sky and its sun.
    const auto [first, to] = items;
    const uint32_t covered = list.overlay.CoveredIn(within), from = std::max(first, covered < to ? covered : 0);
    const auto batches = list.overlay.batches();
    const Matrix4 toClip = glm::ortho(0.0f, whole.width, 0.0f, whole.height);
    for (size_t i = 0; i < batches.size(); ++i) {
        QuadList::Batch batch = batches[i];
        const uint32_t begin = std::max(batch.first, from), last = std::min(batch.first + batch.count, to);
        if (begin >= last || (!reach.empty() && reach[i].Intersection(within).empty()))
            continue;
        const Rect shown = batch.clip.value_or(whole).Intersection(whole).Intersection(within);
        // Items beneath covers are drawn round what those hide, in runs that end at a cover worth drawing round.
        const Damage::Area shownPixels = ScissorOf(shown);
        for (uint32_t runFirst = begin, runEnd = begin; runFirst < last; runFirst = runEnd) {
            for (auto above = std::ranges::upper_bound(covers, runFirst, {}, &Damage::Cover::item);; ++above) {
                runEnd = above == covers.end() ? last : std::min(above->item, last);
                _parts.clear();
                const std::span<const QuadList::Item> run = list.overlay.items().subspan(runFirst, runEnd - runFirst);
                Damage::AddUncovered(shownPixels, run, std::span(above, covers.end()), _parts);
                if (runEnd == last || _parts.size() != 1 || _parts.front() != shownPixels)
                    break;
            }
            batch.first = runFirst;
            batch.count = runEnd - runFirst;
            for (const Damage::Area& part : _parts) {
                ScissorTo(part, corner);
                _statistics.overlayDrawCalls += _quads.Draw(batch, toClip);
            }
        }
    }
}

void GlDevice::Surround(const DrawList& list, Vector2Int windowSize, Vector2Int corner, IOverlayPainter* painter) {
    _backdrop.Draw(windowSize, corner, list.screen.size, _quads);
    if (painter)
        painter->Paint(windowSize, corner);
}
