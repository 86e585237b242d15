#pragma once

#include "platform/mesh/Picture.h"

#include <filesystem>
#include <memory>

/// Reads the pictures of an Ogg Theora file, one after the other.
class VideoStream {
public:
    /// Null when the file is missing or does not begin with Theora video.
    static std::unique_ptr<VideoStream> Open(const std::filesystem::path& file);
    ~VideoStream();

    double secondsPerFrame() const;
    /// Moves on to the next frame; false at the end, or where the file breaks off.
    bool Advance();
    /// The present frame.
    void Read(Picture& picture) const;

private:
    struct Decoder;

    explicit VideoStream(std::unique_ptr<Decoder> decoder);

    std::unique_ptr<Decoder> _decoder;
};
