/*
 * Decodes a clip frame by frame as real time passes and puts each shown picture in one texture,
 * which is reused between frames and clips.
 */
#include "platform/video/VideoPlayer.h"

#include "platform/core/Console.h"
#include "platform/core/Time.h"
#include "platform/render/Texture.h"
#include "platform/scene/ScriptFields.h"

REGISTER_SCRIPT(VideoPlayer);

void VideoPlayer::Bind(Fields& fields) {
    BIND(clip, _target);
}

void VideoPlayer::Play() {
    if (_stream || !clip)
        return;
    _stream = VideoStream::Open(clip->file);
    _secondsOnFrame = 0;
    if (_stream && _stream->Advance())
        return ShowFrame();
    // Also drops a stream that opened but gave no first frame, so `isPlaying` stays false.
    Stop();
    Console::LogWarning("{} is not a video that can be played.", clip->file.string());
}

void VideoPlayer::OnFrame() {
    if (!_stream)
        return;
    _secondsOnFrame += Time::Instance().unscaledDeltaTime;
    if (_secondsOnFrame < _stream->secondsPerFrame())
        return;
    // Catches up after a slow frame: with 0.1 s gathered at 0.04 s a frame it advances twice,
    // keeps 0.02 s and shows only the latest picture.
    for (; _secondsOnFrame >= _stream->secondsPerFrame(); _secondsOnFrame -= _stream->secondsPerFrame()) {
        if (!_stream->Advance()) {
            // Stopping before the signal lets a listener call `Play` at once.
            Stop();
            return clipEnded.Invoke();
        }
    }
    ShowFrame();
}

void VideoPlayer::ShowFrame() {
    _stream->Read(*_frame);
    if (_texture)
        _texture->Update(_frame);
    else
        _texture = std::make_shared<Texture>(_frame);
    _target->texture(_texture);
}
