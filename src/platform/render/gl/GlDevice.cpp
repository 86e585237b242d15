#include "platform/render/gl/GlDevice.h"

#include <GLES3/gl3.h>
#include <glm/ext/matrix_clip_space.hpp>

namespace {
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
    DrawCameras(list);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    ClearWindow(list, windowSize);
    Present(list, corner);
    _backdrop.Draw(windowSize, corner, list.screen.size, _quads);
    if (painter)
        painter->Paint(windowSize, corner);
}

Picture GlDevice::Capture(const DrawList& list, Vector2Int windowSize, Vector2Int corner, IOverlayPainter* painter) {
    DrawCameras(list);
    _capture.Begin(windowSize, 1, _sampledBuffers);
    ClearWindow(list, windowSize);
    Present(list, corner);
    _backdrop.Draw(windowSize, corner, list.screen.size, _quads);
    if (painter)
        painter->Paint(windowSize, corner);

    Picture picture(windowSize.x, windowSize.y);
    _capture.BindForReading();
    glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    return picture;
}

void GlDevice::DrawCameras(const DrawList& list) {
    _statistics = {};
    _textures.Sweep();
    _meshes.Sweep();
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
    glDisable(GL_SCISSOR_TEST);

    bool screenChanged = list.screen != _drawn.screen;
    for (const CameraPass& rig : list.rigs) {
        if (std::ranges::find(_drawn.rigs, rig) != _drawn.rigs.end())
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

/// Puts the scene's picture and the overlay into the bound framebuffer.
void GlDevice::Present(const DrawList& list, Vector2Int corner) {
    const Vector2Int size = list.screen.size, end = corner + size;
    const Rect whole = Rect::MinMax({0, 0}, size);
    glViewport(corner.x, corner.y, size.x, size.y);
    glDisable(GL_DEPTH_TEST);
    if (list.screen.draws.empty()) {
        glEnable(GL_SCISSOR_TEST);
        ScissorTo(whole, corner);
        ClearTo(Opaque(list.screen.background));
    } else {
        if (_screenSmoothed)
            _smoother.BindForReading();
        else
            _screen.BindForReading();
        glBlitFramebuffer(0, 0, size.x, size.y, corner.x, corner.y, end.x, end.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }

    glEnable(GL_SCISSOR_TEST);
    _quads.Upload(list.overlay);
    for (const QuadList::Batch& batch : list.overlay.batches()) {
        ScissorTo(batch.clip.value_or(whole).Intersection(whole), corner);
        _quads.Draw(batch, glm::ortho(0.0f, whole.width, 0.0f, whole.height));
        ++_statistics.overlayDrawCalls;
    }
    glDisable(GL_SCISSOR_TEST);
}
