#include "platform/render/gl/GlDevice.h"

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

void ScissorTo(const Rect& pixels, Vector2Int corner) {
    const Vector2Int min = glm::round(pixels.min()), size = glm::max(Vector2Int(glm::round(pixels.max())) - min, 0);
    glScissor(corner.x + min.x, corner.y + min.y, size.x, size.y);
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
    Damage damage =
        std::exchange(_redrawWhole, _keepsNothing) || moved ? Damage::Whole() : Damage::Between(_drawn, list);
    DrawCameras(list);
    const Vector2Int size = list.screen.size, end = corner + size;
    const Damage::Area whole{{0, 0}, size};
    // A target that keeps its picture, as a window may, is the kept picture itself once it holds the last frame.
    const bool targetKeeps = keeper != Keeper::None;
    if (std::exchange(_holder, keeper) != keeper)
        damage = Damage::Whole();
    // Frames drawn whole go straight to the target, and cost what they did before any picture was kept. The picture
    // is kept while frames change in part, from the first of them on, which is drawn whole into it, and through a
    // few drawn whole among them, as when a popup's chest shakes.
    _wholeInARow = damage.whole ? _wholeInARow + 1 : 0;
    const bool kept = !targetKeeps && (_wholeInARow == 0 || (_kept && _wholeInARow <= KeptThroughWhole));
    if (!std::exchange(_kept, kept) && kept)
        damage = Damage::Whole();
    if (kept)
        _composed.Begin(windowSize, 1, _sampledBuffers);
    else
        bindTarget();
    if (!kept && damage.whole)
        ClearWindow(list, windowSize);
    glViewport(corner.x, corner.y, size.x, size.y);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_SCISSOR_TEST);
    _quads.Upload(list.overlay);
    if (damage.whole) {
        Compose(list, whole);
        _statistics.redrawnPixels = whole.size();
    }
    for (const Damage::Area& area : damage.areas) {
        Compose(list, area);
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
    for (const CameraPass& rig : list.rigs) {
        if (!_keepsNothing && std::ranges::find(_drawn.rigs, rig) != _drawn.rigs.end())
            continue;
        DrawPass(rig, _textures.TargetOf(*rig.target), rig.samples);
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
            _smoother.Smooth(_screen.texture(), list.screen.size);
    }
    _drawn = list;
}

void GlDevice::DrawPass(const CameraPass& pass, RenderTarget& target, int samples) {
    glEnable(GL_DEPTH_TEST);
    _meshes.Prepare(pass);
    _quads.Upload(pass.quads);
    target.Begin(pass.size, samples, _sampledBuffers);
    ClearTo(pass.target ? pass.background : Opaque(pass.background));
    // The alpha of a picture whose edges are smoothed after says what must stay sharp. See-through meshes leave it as
    // it stands, so that a sign behind smoke stays sharp; world quads lower it.
    const bool marksSharp = _screenSmoothed && !pass.target;
    if (marksSharp)
        glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    for (const auto& draw : pass.draws) {
        if (const auto* mesh = std::get_if<MeshDraw>(&draw))
            _meshes.Draw(pass, *mesh);
        else
            DrawWorldQuads(pass, std::get<QuadDraw>(draw), marksSharp);
    }
    if (marksSharp)
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    target.End();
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

void GlDevice::Compose(const DrawList& list, const Damage::Area& area) {
    const Vector2Int size = list.screen.size, extent = area.max - area.min, corner = _composedCorner,
                     min = corner + area.min, max = corner + area.max;
    const Rect whole = Rect::MinMax({0, 0}, size), within = Rect::MinMax(area.min, area.max);
    glScissor(min.x, min.y, extent.x, extent.y);
    if (list.screen.draws.empty()) {
        ClearTo(Opaque(list.screen.background));
    } else {
        if (_screenSmoothed)
            _smoother.BindForReading();
        else
            _screen.BindForReading();
        glBlitFramebuffer(area.min.x, area.min.y, area.max.x, area.max.y, min.x, min.y, max.x, max.y,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    for (const QuadList::Batch& batch : list.overlay.batches()) {
        ScissorTo(batch.clip.value_or(whole).Intersection(whole).Intersection(within), corner);
        _quads.Draw(batch, glm::ortho(0.0f, whole.width, 0.0f, whole.height));
        ++_statistics.overlayDrawCalls;
    }
}

void GlDevice::Surround(const DrawList& list, Vector2Int windowSize, Vector2Int corner, IOverlayPainter* painter) {
    _backdrop.Draw(windowSize, corner, list.screen.size, _quads);
    if (painter)
        painter->Paint(windowSize, corner);
}
