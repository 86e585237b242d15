#pragma once

#include "platform/canvas/RawImage.h"
#include "platform/core/Signal.h"
#include "platform/resources/VideoClip.h"
#include "platform/video/VideoStream.h"

/// Plays a clip into a `RawImage`, silently and in real time.
class VideoPlayer final : public Script {
public:
    /// What the next start plays.
    Resource<VideoClip> clip;
    /// Raised when the last frame has had its time. The player has stopped by then.
    Signal<> clipEnded;

    /// Starts the clip, unless one is playing. One that cannot be read is warned about, and does not start.
    void Play();
    /// The image keeps the last frame.
    void Stop() { _stream.reset(); }
    bool isPlaying() const { return _stream != nullptr; }

    void Bind(Fields& fields) override;

private:
    void OnFrame() override;
    void ShowFrame();

    Handle<RawImage> _target;
    std::unique_ptr<VideoStream> _stream;
    double _secondsOnFrame = 0;
    std::shared_ptr<Picture> _frame = std::make_shared<Picture>();
    std::shared_ptr<Texture> _texture;
};
