#pragma once

#include "platform/render/Damage.h"
#include "platform/render/gl/Backdrop.h"
#include "platform/render/gl/EdgeSmoother.h"
#include "platform/render/gl/GlContext.h"
#include "platform/render/gl/MeshPainter.h"
#include "platform/render/gl/QuadPainter.h"

#include <functional>
#include <map>

/// Turns draw lists into pixels. Each camera's picture is kept, and drawn again only when its pass has changed, so
/// an interface that moves over a still scene costs little. So is the finished picture, scene and overlay, while
/// frames change only in part: then only their damage is drawn again.
class GlDevice {
public:
    /// One that keeps nothing draws every picture anew in each frame, as a yardstick for one that keeps them.
    enum class Keeping { Pictures, Nothing };

    explicit GlDevice(Keeping keeping = Keeping::Pictures) : _keepsNothing(keeping == Keeping::Nothing) {}

    /// The painter, when there is one, draws last.
    void DrawToWindow(const DrawList& list, Vector2Int windowSize, Vector2Int corner, IOverlayPainter* painter);
    Picture Capture(const DrawList& list, Vector2Int windowSize, Vector2Int corner, IOverlayPainter* painter);

    /// Has the next frame drawn whole, as when everything in it changes.
    void RedrawWhole() { _redrawWhole = true; }
    /// Whether the window keeps its picture from one frame to the next, so that a frame may draw into it only what
    /// changed.
    void windowKeeps(bool keeps) { _windowKeeps = keeps; }

    const DrawList& drawn() const { return _drawn; }
    Graphics::Statistics statistics() const { return _statistics; }

private:
    /// A target that keeps its picture between frames.
    enum class Keeper { None, Window, Capture };

    /// Draws the frame into the target that `bindTarget` binds, or into the kept picture and from there into it. A
    /// target that keeps its picture, its `keeper`, needs no other.
    void Draw(const DrawList& list, Vector2Int windowSize, Vector2Int corner, const std::function<void()>& bindTarget,
              Keeper keeper);
    void DrawCameras(const DrawList& list);
    /// Draws all of the pass, or only the meshes that reach `areas` of it, within those.
    void DrawPass(const CameraPass& pass, RenderTarget& target, int samples, std::span<const Damage::Area> areas = {});
    void DrawWorldQuads(const CameraPass& pass, const QuadDraw& draw, bool marksSharp);
    /// Draws into the bound framebuffer, within `area` of the screen at `corner` of it, the scene's picture and the
    /// overlay, the layer alone when one is being kept; or the kept layer and the overlay above it. With `reach`, the
    /// pixels that each batch of the overlay may touch, it leaves out the batches that lie beyond it. What lies beneath
    /// `covers`, opaque items in the order drawn, is drawn round what they hide.
    void Compose(const DrawList& list, const Damage::Area& area, Vector2Int corner, bool overLayer,
                 std::span<const Rect> reach, std::span<const Damage::Cover> covers);
    /// Compose's first half: the scene's picture or the kept layer, copied into `area`, or the background.
    void DrawBeneath(const DrawList& list, const Damage::Area& area, Vector2Int corner, bool overLayer);
    /// Its second: of the overlay's `items`, from the first to the end, those that show within `area`, round what
    /// `covers` hide.
    void DrawOverlay(const DrawList& list, const Damage::Area& area, Vector2Int corner,
                     std::pair<uint32_t, uint32_t> items, std::span<const Rect> reach,
                     std::span<const Damage::Cover> covers);
    /// Before the cameras draw, while the last frame's list is at hand: lets go of what `_underlay` holds that no
    /// longer looks so, cuts the areas of `damage` round the cameras' pictures that can be drawn over what is kept
    /// beneath them, and finds for each area whether it is (`_underlayEnds`) and whether that is to be kept first
    /// (`_underlayMade`). The items composed begin at `first`.
    void PlanUnderlay(const DrawList& list, Damage& damage, bool anew, uint32_t first);
    /// Draws into `_underlay` what lies beneath a camera's picture in each of the `areas` that the plan keeps anew.
    void KeepUnderlay(const DrawList& list, std::span<const Damage::Area> areas, bool overLayer);
    /// Lays what `_underlay` holds into each of the `areas` that the plan draws over it, at `corner` of the bound
    /// framebuffer.
    void LayUnderlay(const DrawList& list, std::span<const Damage::Area> areas, Vector2Int corner);
    /// The overlay items that `Compose` draws, from the first to the end: all of them, those beneath the layer's end
    /// into the layer, or those above it over the layer.
    std::pair<uint32_t, uint32_t> ItemsComposed(const DrawList& list, bool overLayer) const;
    /// Composes all of the screen, and beneath the large opaque items, only round what they hide.
    void ComposeWhole(const DrawList& list, Vector2Int corner, bool overLayer);
    /// Draws what lies round the screen, at `corner` of the bound framebuffer, and the painter above.
    void Surround(const DrawList& list, Vector2Int windowSize, Vector2Int corner, IOverlayPainter* painter);

    GlContext _context;
    bool _keepsNothing;
    /// Whether the next frame must be drawn whole, whatever its damage.
    bool _redrawWhole = true;
    /// Then a screen whose pass allows it is drawn with one sample a pixel, and its edges are smoothed after.
    bool _samplesAreDear = DrawsOnTheCpu();
    /// Whether the screen's picture was drawn so, and is shown from the smoother.
    bool _screenSmoothed = false;
    Graphics::Statistics _statistics;
    TextureStore _textures;
    MeshPainter _meshes{_textures, _statistics};
    QuadPainter _quads{_textures, _statistics, _samplesAreDear};
    SampledBuffers _sampledBuffers;
    RenderTarget _screen;
    /// The scene's picture with the overlay above it, as the last frame finished it, at the screen's place in a window
    /// of that size.
    RenderTarget _composed{RenderTarget::Depth::Untested};
    Vector2Int _composedWindow, _composedCorner;
    /// The scene's picture with the overlay beneath a popup's dimmer above it (`Layer`), while that holds still; made
    /// and let go of with it.
    RenderTarget _layer{RenderTarget::Depth::Untested};
    /// The overlay items that it holds; 0 while it holds none.
    uint32_t _layerEnd = 0;
    /// The canvas beneath a camera's picture, where it holds still while the picture changes, as the skin screen's
    /// cells beneath its swaying ingredients do: in each area that it holds, the screen's scene or the kept layer and
    /// the overlay's items from `first` to before `end`, at the screen's size, for as long as they look so and the
    /// picture there still begins at `end`. A texture, so that the canvas's own painter lays it in; let go of when it
    /// holds none.
    struct HeldUnderlay {
        Damage::Area area;
        uint32_t first, end;
    };
    std::shared_ptr<RenderTexture> _underlay;
    std::vector<HeldUnderlay> _heldUnderlay;
    /// What could have been kept in the last frame drawn in part, beneath which nothing had changed since the one
    /// before, and which has held still since through any frames that changed nothing.
    std::vector<HeldUnderlay> _stillUnderlay;
    /// Of each area of the frame: the item from which it is drawn over `_underlay`, 0 if it is not; and whether
    /// `_underlay` is to be drawn there first.
    std::vector<uint32_t> _underlayEnds;
    std::vector<bool> _underlayMade;
    QuadList _underlayQuads;
    /// Whether the kept picture holds the last frame.
    bool _kept = false;
    bool _windowKeeps = false;
    /// The target that keeps its picture and holds the last frame, if one does.
    Keeper _holder = Keeper::None;
    int _wholeInARow = 0;
    /// The finished picture and what lies round it, for reading.
    RenderTarget _capture{RenderTarget::Depth::Untested};
    Backdrop _backdrop;
    EdgeSmoother _smoother;
    DrawList _drawn;
    /// Of each batch of the overlay, while a frame is drawn in part.
    std::vector<Rect> _batchReach;
    /// The parts of a picture that a run of the overlay's items is drawn in, round what covers it.
    std::vector<Damage::Area> _parts;
    /// What of each camera's texture holds the picture of its pass as it was last drawn. The rest is left as it was
    /// until a frame shows it.
    std::map<const Texture*, std::vector<Damage::Area>> _heldAreas;
};
