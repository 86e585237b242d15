/*
 * Composes a frame as plain data and hands it to a GL device that is made when first needed.
 * `Compose` fills one shared draw list, `Changed` compares it with what the device drew last, and
 * drawing and capturing read that same list, so composing comes first. `Release` drops the devices
 * but keeps the list and the painter.
 */
#include "platform/render/Graphics.h"

#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/ViewBuilder.h"
#include "platform/render/gl/GlDevice.h"
#include "platform/scene/Running.h"

namespace {
struct GraphicsState {
    ViewBuilder builder;
    DrawList composed;
    std::optional<GlDevice> device;
    /// Keeps nothing, for `CaptureWhole`.
    std::optional<GlDevice> yardstick;
    IOverlayPainter* overlayPainter = nullptr;
    bool windowKeeps = false;
};

GlDevice& TheDevice() {
    GraphicsState& state = Global<GraphicsState>();
    GlDevice& device = state.device ? *state.device : state.device.emplace();
    // Handed over at every use, since the flag may be set before there is a device.
    device.windowKeeps(state.windowKeeps);
    return device;
}

/// Whether no newer camera draws over this one's picture.
bool OwnsItsTexture(const Camera& camera) {
    const auto cameras = Running<Camera>::All();
    const auto rival = [&](const Camera* other) { return other->targetTexture() == camera.targetTexture(); };
    // The search from the newest end stops at `camera` itself at the latest, so `camera` must be a
    // running one.
    return *std::find_if(cameras.rbegin(), cameras.rend(), rival) == &camera;
}
} // namespace

void Graphics::Compose(const QuadList& overlay) {
    auto& [builder, list, device, yardstick, painter, windowKeeps] = Global<GraphicsState>();
    // A screen that the overlay hides wholly is neither gathered nor drawn, so its shaders wait until it shows; nor is
    // the overlay beneath the cover, so that what moves there, unseen, draws no frame.
    const Screen& screen = Screen::Instance();
    const Rect whole(0, 0, screen.width, screen.height);
    list.overlay = overlay;
    list.overlay.DropCovered(whole);
    ListTextureVersions(list.overlay, list.overlayTextures);
    const bool hidden = list.overlay.Covers(whole);
    // Built before the rigs, which are kept only if the screen or the overlay shows their texture.
    builder.Build(hidden ? nullptr : Camera::Main().get(), list.screen);

    size_t rigs = 0;
    for (const Camera* camera : Running<Camera>::All()) {
        const Texture* target = camera->targetTexture().get();
        if (!target || !OwnsItsTexture(*camera) ||
            !(ShowsTexture(list.overlay, *target) || ShowsTexture(list.screen, *target)))
            continue;
        // Only grows here, so that last frame's passes are refilled in place. With three before
        // and one now, slot 0 is refilled and the other two are cut after the loop.
        list.rigs.resize(std::max(list.rigs.size(), rigs + 1));
        builder.Build(camera, list.rigs[rigs++]);
    }
    list.rigs.resize(rigs);
}

bool Graphics::Changed() {
    const GraphicsState& state = Global<GraphicsState>();
    // Without a device nothing has been drawn yet, and there is no list to compare with.
    return !state.device || state.composed != state.device->drawn() ||
           (state.overlayPainter && state.overlayPainter->Changed());
}

void Graphics::DrawToWindow(Vector2Int windowSize, Vector2Int corner) {
    TheDevice().DrawToWindow(Global<GraphicsState>().composed, windowSize, corner,
                             Global<GraphicsState>().overlayPainter);
}

namespace {
Picture CaptureOn(GlDevice& device) {
    const DrawList& list = Global<GraphicsState>().composed;
    const Screen& screen = Screen::Instance();
    return device.Capture(list, list.screen.size + Vector2Int(screen.spareWidth, 0), {screen.left(), 0},
                          Global<GraphicsState>().overlayPainter);
}
} // namespace

Picture Graphics::Capture() {
    return CaptureOn(TheDevice());
}

Picture Graphics::CaptureWhole() {
    // Called for its effect alone: the painter is told to release only while this device exists,
    // and the yardstick is handed the painter too.
    TheDevice();
    std::optional<GlDevice>& yardstick = Global<GraphicsState>().yardstick;
    return CaptureOn(yardstick ? *yardstick : yardstick.emplace(GlDevice::Keeping::Nothing));
}

void Graphics::RedrawWhole() {
    // A new device draws its first frame whole.
    if (std::optional<GlDevice>& device = Global<GraphicsState>().device)
        device->RedrawWhole();
}

void Graphics::windowKeepsItsPicture(bool keeps) {
    Global<GraphicsState>().windowKeeps = keeps;
}

void Graphics::overlayPainter(IOverlayPainter* painter) {
    GraphicsState& state = Global<GraphicsState>();
    // Setting the same painter again must not free what it still uses.
    if (state.device && state.overlayPainter && state.overlayPainter != painter)
        state.overlayPainter->Release();
    state.overlayPainter = painter;
}

bool Graphics::DrawsOnTheCpu() {
    // Without the `::` this would call itself.
    return ::DrawsOnTheCpu();
}

void Graphics::Release() {
    GraphicsState& state = Global<GraphicsState>();
    // The painter goes first, while the device still stands. It remains set for the device that
    // the next drawing makes.
    if (state.device && state.overlayPainter)
        state.overlayPainter->Release();
    state.yardstick.reset();
    state.device.reset();
}

Graphics::Statistics Graphics::statistics() {
    const std::optional<GlDevice>& device = Global<GraphicsState>().device;
    return device ? device->statistics() : Statistics();
}
