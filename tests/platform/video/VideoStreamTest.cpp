/*
 * Decodes a sample clip, and files cut from it, by calling Advance until it returns false and Read
 * for the picture of the current frame. A frame has to be advanced to before it can be read.
 */
#include "platform/video/VideoStream.h"

#include "platform/resources/VideoClip.h"
#include "support/ProcessTest.h"

#include <fstream>
#include <sstream>

using VideoStreamTest = ProcessTest;

TEST_F(VideoStreamTest, DecodesTheClipUprightAndInColour) {
    const auto stream = VideoStream::Open(Resources::Load<VideoClip>("Sailing")->file);
    Picture first, last;
    ASSERT_TRUE(stream->Advance());
    stream->Read(first);
    // A low row: a picture upside down or with its channels swapped would give another colour
    // here. The tolerance of 8 leaves room for lossy compression.
    const Color32 sea = first.at(10, 2);
    EXPECT_NEAR(sea.r, 0x16, 8);
    EXPECT_NEAR(sea.g, 0x97, 8);
    EXPECT_NEAR(sea.b, 0xB5, 8);

    // Starts at one for the frame already advanced to; all frames together last three seconds.
    int frames = 1;
    while (stream->Advance())
        ++frames;
    stream->Read(last);
    EXPECT_DOUBLE_EQ(frames * stream->secondsPerFrame(), 3);
    EXPECT_TRUE(first.pixels != last.pixels);
}

TEST_F(VideoStreamTest, ABadFileDoesNotOpenAndACutOneEndsEarly) {
    std::ostringstream whole;
    whole << std::ifstream(Resources::Load<VideoClip>("Sailing")->file, std::ios::binary).rdbuf();
    EXPECT_FALSE(VideoStream::Open(folder() / "missing.ogv"));
    EXPECT_FALSE(VideoStream::Open(WriteFile("text.ogv", "OggS, but not a video")));
    // Just the first 200 bytes, too few to open.
    EXPECT_FALSE(VideoStream::Open(WriteFile("head.ogv", whole.str().substr(0, 200))));

    const auto cut = VideoStream::Open(WriteFile("half.ogv", whole.str().substr(0, whole.str().size() / 2)));
    int frames = 0;
    while (cut->Advance())
        ++frames;
    EXPECT_GT(frames, 0);
    EXPECT_LT(frames * cut->secondsPerFrame(), 3);
}
