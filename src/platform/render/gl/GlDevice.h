#pragma once

#include "platform/render/gl/Backdrop.h"
#include "platform/render/gl/EdgeSmoother.h"
#include "platform/render/gl/GlContext.h"
#include "platform/render/gl/MeshPainter.h"
#include "platform/render/gl/QuadPainter.h"

/// Turns draw lists into pixels. Each camera's picture is kept, and drawn again only when its pass has changed, so
/// an interface that moves over a still scene costs little.
class GlDevice {
public:
    /// The painter, when there is one, draws last.
    void DrawToWindow(const DrawList& list, Vector2Int windowSize, Vector2Int corner, IOverlayPainter* painter);
    Picture Capture(const DrawList& list, Vector2Int windowSize, Vector2Int corner, IOverlayPainter* painter);

    const DrawList& drawn() const { return _drawn; }
    Graphics::Statistics statistics() const { return _statistics; }

private:
    void DrawCameras(const DrawList& list);
    void DrawPass(const CameraPass& pass, RenderTarget& target, int samples);
    void DrawWorldQuads(const CameraPass& pass, const QuadDraw& draw, bool marksSharp);
    void Present(const DrawList& list, Vector2Int corner);

    GlContext _context;
    /// On the CPU, a screen whose pass allows it is drawn with one sample a pixel, and its edges are smoothed after.
    bool _samplesAreDear = DrawsOnTheCpu();
    /// Whether the screen's picture was drawn so, and is shown from the smoother.
    bool _screenSmoothed = false;
    Graphics::Statistics _statistics;
    TextureStore _textures;
    MeshPainter _meshes{_textures, _statistics};
    QuadPainter _quads{_textures, _statistics};
    SampledBuffers _sampledBuffers;
    RenderTarget _screen;
    /// The finished picture and the overlay are laid over one another.
    RenderTarget _capture{RenderTarget::Depth::Untested};
    Backdrop _backdrop;
    EdgeSmoother _smoother;
    DrawList _drawn;
};
