/*
 * Gathers the file's bytes into pages, one stream's pages into packets, and feeds those packets to
 * the Theora decoder. `Open` reads only the headers, so the first frame exists after the first
 * `Advance`; `Read` converts the frame the decoder then holds. All state sits in `Decoder`, whose
 * place in the file only moves forward.
 */
#include "platform/video/VideoStream.h"

#include <theora/theoradec.h>

#include <algorithm>
#include <fstream>

struct VideoStream::Decoder {
    explicit Decoder(const std::filesystem::path& path) : file(path, std::ios::binary) {
        ogg_sync_init(&sync);
        th_info_init(&info);
        th_comment_init(&comment);
    }

    // Also runs when `ReadHeaders` gave up half-way: the library accepts a null context and setup,
    // and a zeroed stream can be cleared.
    ~Decoder() {
        th_decode_free(context);
        th_setup_free(setup);
        th_comment_clear(&comment);
        th_info_clear(&info);
        ogg_stream_clear(&stream);
        ogg_sync_clear(&sync);
    }

    bool NextPage(ogg_page& page) {
        constexpr int ChunkSize = 4096;
        while (ogg_sync_pageout(&sync, &page) != 1) {
            file.read(ogg_sync_buffer(&sync, ChunkSize), ChunkSize);
            if (file.gcount() == 0)
                return false;
            ogg_sync_wrote(&sync, file.gcount());
        }
        return true;
    }

    /// The pages of other streams, such as the sound, are refused by ours.
    bool NextPacket(ogg_packet& packet) {
        // A page is read only when no packet is ready, and joins the stream before the next read,
        // because its data lies in the sync buffer.
        for (ogg_page page; ogg_stream_packetout(&stream, &packet) != 1; ogg_stream_pagein(&stream, &page))
            if (!NextPage(page))
                return false;
        return true;
    }

    bool ReadHeaders() {
        constexpr int HeaderCount = 3;
        ogg_page page;
        if (!NextPage(page))
            return false;
        // The first page decides which stream is followed, so the video's must come first in the
        // file. `NextPage` has consumed it, so it is passed on here.
        ogg_stream_init(&stream, ogg_page_serialno(&page));
        ogg_stream_pagein(&stream, &page);
        ogg_packet packet;
        for (int header = 0; header < HeaderCount; ++header)
            if (!NextPacket(packet) || th_decode_headerin(&info, &comment, &setup, &packet) <= 0)
                return false;
        context = th_decode_alloc(&info, setup);
        return context != nullptr;
    }

    std::ifstream file;
    ogg_sync_state sync{};
    ogg_stream_state stream{};
    th_info info{};
    th_comment comment{};
    th_setup_info* setup = nullptr;
    th_dec_ctx* context = nullptr;
};

namespace {

/// From studio-range Y, Cb and Cr, in fixed point.
Color32 FromYCbCr(int y, int cb, int cr) {
    // 298/256 stretches 16 to 235 over 0 to 255, and 128 rounds before the shift. White, y = 235
    // with neutral colour, gives 298 * 219 + 128 = 65390, and 65390 >> 8 = 255.
    const int light = 298 * (y - 16) + 128, blue = cb - 128, red = cr - 128;
    const auto part = [](int value) { return static_cast<uint8_t>(std::clamp(value >> 8, 0, 255)); };
    return {part(light + 409 * red), part(light - 100 * blue - 208 * red), part(light + 516 * blue), 255};
}

} // namespace

VideoStream::VideoStream(std::unique_ptr<Decoder> decoder) : _decoder(std::move(decoder)) {}

VideoStream::~VideoStream() = default;

std::unique_ptr<VideoStream> VideoStream::Open(const std::filesystem::path& file) {
    auto decoder = std::make_unique<Decoder>(file);
    return std::unique_ptr<VideoStream>(decoder->ReadHeaders() ? new VideoStream(std::move(decoder)) : nullptr);
}

double VideoStream::secondsPerFrame() const {
    return static_cast<double>(_decoder->info.fps_denominator) / _decoder->info.fps_numerator;
}

bool VideoStream::Advance() {
    ogg_packet packet;
    // A repeated frame gives a positive result and counts as an advance, with the picture
    // unchanged.
    return _decoder->NextPacket(packet) && th_decode_packetin(_decoder->context, &packet, nullptr) >= 0;
}

void VideoStream::Read(Picture& picture) const {
    const th_info& info = _decoder->info;
    th_ycbcr_buffer planes;
    th_decode_ycbcr_out(_decoder->context, planes);
    // The colour planes may be half as wide or high.
    const int shiftX = planes[1].width < planes[0].width, shiftY = planes[1].height < planes[0].height;

    picture.width = static_cast<int>(info.pic_width);
    picture.height = static_cast<int>(info.pic_height);
    picture.pixels.resize(static_cast<size_t>(picture.width) * picture.height);
    // The buffer starts with the last row: an offset of 8 and a height of 720 run from row 727
    // down to 8.
    const int left = static_cast<int>(info.pic_x), bottom = static_cast<int>(info.pic_y) + picture.height - 1;
    Color32* pixel = picture.pixels.data();
    for (int y = bottom; y > bottom - picture.height; --y) {
        const unsigned char* light = planes[0].data + y * planes[0].stride;
        // Colour is looked up by the whole-frame coordinate, offset included; at half height, rows
        // 726 and 727 share row 363.
        const unsigned char* blue = planes[1].data + (y >> shiftY) * planes[1].stride;
        const unsigned char* red = planes[2].data + (y >> shiftY) * planes[2].stride;
        for (int x = left; x < left + picture.width; ++x)
            *pixel++ = FromYCbCr(light[x], blue[x >> shiftX], red[x >> shiftX]);
    }
}
