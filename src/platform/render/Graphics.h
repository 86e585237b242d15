// What a host calls to get a frame on the screen:
//
//     Graphics::Compose(canvasQuads);
//     if (Graphics::Changed() || exposed) {
//         Graphics::DrawToWindow(windowSize, corner);
//         swap();
//     }
//
// Only drawing needs a graphics context. A frame that is neither shown nor captured need not be composed.
#pragma once

#include "platform/render/QuadList.h"

/// Draws above the composed frame with GL calls of its own, as a developer's panel does.
class IOverlayPainter {
public:
    /// Whether it would draw anything other than it drew last. One that has not changed draws nothing.
    virtual bool Changed() const = 0;
    /// The target is bound, and the screen's bottom left lies at `corner` of it. All in pixels.
    virtual void Paint(Vector2Int targetSize, Vector2Int corner) = 0;
    /// Frees what it made in the graphics context, which is about to go.
    virtual void Release() = 0;

protected:
    ~IOverlayPainter() = default;
};

class Graphics {
public:
    /// What the last drawing did. Views that had not changed were not drawn, and do not count.
    struct Statistics {
        int drawCalls = 0;
        /// Those of the draw calls that were for the overlay.
        int overlayDrawCalls = 0;
        int triangles = 0;
        /// The samples a pixel that the screen's scene was drawn with, if it was drawn again; 0 if not.
        int screenSamples = 0;
        /// Whether its edges were smoothed after, in place of its samples.
        bool screenSmoothed = false;
        /// Of the finished picture, scene and overlay; all of the screen's when it was drawn whole.
        int64_t redrawnPixels = 0;
        /// Whether the overlay above a popup's dimmer was laid over a kept picture of what lies beneath.
        bool overLayer = false;
        /// The areas drawn in part over a kept picture of the canvas beneath a camera's picture there.
        int overUnderlay = 0;
    };

    /// Makes the frame's draw list, at the size of the `Screen`: what the cameras see now, and `overlay` above it.
    static void Compose(const QuadList& overlay);

    /// Whether the composed frame would look different from the one drawn last.
    static bool Changed();

    /// Draws the composed frame into the window whose GLES 3 context is current, with its bottom left at `corner` and a
    /// backdrop round it. All in pixels. The window needs no depth buffer and no multisampling.
    static void DrawToWindow(Vector2Int windowSize, Vector2Int corner);

    /// Draws the composed frame into a picture. With no context current it makes one that needs no display, and throws
    /// when it cannot.
    static Picture Capture();

    /// Draws the composed frame into a picture as `Capture` does, but anew: from nothing that was drawn before. The
    /// two differ only where `Capture` left out something that changed.
    static Picture CaptureWhole();

    /// Has the next drawing draw the whole picture, as when everything in it changes.
    static void RedrawWhole();

    /// Tells that the window keeps its picture from one swap to the next, so that a frame that changes in part is drawn
    /// into it alone, with no picture of its own kept and copied in.
    static void windowKeepsItsPicture(bool keeps);

    /// Paints last, above everything; none when null. A painter removes itself before it goes.
    static void overlayPainter(IOverlayPainter* painter);

    /// Whether the graphics context that is current draws on the CPU, where every drawn frame costs the player much.
    static bool DrawsOnTheCpu();

    /// Frees all that lives in the graphics context. A host calls this before it destroys its own.
    static void Release();

    static Statistics statistics();
};
