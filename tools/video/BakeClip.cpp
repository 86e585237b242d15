// bake-clip DRAWING.svg CLIP.ogv: films a square drawing. Wherever it has a number, "[0 > 30]" runs from one value to
// the other over the clip, and "[-5 ~ 5]" swings there and back.
#include "platform/core/Error.h"

#include <librsvg/rsvg.h>
#include <theora/theoraenc.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numbers>
#include <sstream>
#include <vector>

namespace {

// That makes 72 frames. Theora wants frame sides that are multiples of 16, which 256 is.
constexpr int Size = 256, FramesPerSecond = 24, FrameCount = 3 * FramesPerSecond, Quality = 52;

template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* object) { Free(object); })>;

/// The drawing as it is `progress` of the way through the clip.
std::string Pose(std::string drawing, double progress) {
    // Each round replaces one bracketed motion by a plain number, so the loop ends when no bracket
    // is left. It works on a copy, which leaves the template whole for the next frame. Every
    // opening bracket in the drawing must therefore start a motion, or the clip fails.
    for (size_t open; (open = drawing.find('[')) != std::string::npos;) {
        std::istringstream motion(drawing.substr(open + 1));
        double from = 0, to = 0;
        char kind = 0, close = 0;
        Require(motion >> from >> kind >> to >> close && close == ']', "Bad motion: {}", drawing.substr(open, 24));
        // The swing eases in and out: "[-5 ~ 5]" is -5 at progress 0, 0 at a quarter, 5 at a half,
        // and back near -5 at the end.
        const double part = kind == '~' ? (1 - std::cos(2 * std::numbers::pi * progress)) / 2 : progress;
        drawing.replace(open, drawing.find(']', open) + 1 - open, fmt::format("{:.3f}", std::lerp(from, to, part)));
    }
    return drawing;
}

/// Pixels as 0xAARRGGBB, from the top left.
std::vector<uint32_t> Draw(const std::string& svg) {
    std::vector<uint32_t> pixels(Size * Size);
    const Owned<RsvgHandle, g_object_unref> drawing(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), nullptr));
    // Cairo draws straight into the vector's memory, so the vector must not be resized while the
    // surface is in use. The format stores each pixel as a native 32-bit value, which is why
    // shifts can take the colours apart later on any byte order.
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_ARGB32, Size, Size, Size * 4));
    const Owned<cairo_t, cairo_destroy> pen(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, Size, Size};
    Require(drawing && rsvg_handle_render_document(drawing.get(), pen.get(), &viewport, nullptr),
            "It is no SVG drawing.");
    // Drawing may still be pending inside cairo; the pixels are complete only after this.
    cairo_surface_flush(surface.get());
    return pixels;
}

/// Encodes pictures into an Ogg file.
class ClipWriter {
public:
    explicit ClipWriter(const std::filesystem::path& file) : _file(file, std::ios::binary) {
        // If the file could not be opened, the fail bit is already set and this call throws at
        // once.
        _file.exceptions(std::ios::failbit | std::ios::badbit);
        th_info info;
        th_info_init(&info);
        info.frame_width = info.frame_height = info.pic_width = info.pic_height = Size;
        info.fps_numerator = FramesPerSecond;
        info.fps_denominator = 1;
        info.pixel_fmt = TH_PF_444;
        info.quality = Quality;
        _encoder.reset(th_encode_alloc(&info));
        ogg_stream_init(&_stream, 1);

        th_comment comment;
        th_comment_init(&comment);
        // The stream's headers have to come before the first picture, so they are written here.
        for (ogg_packet packet; th_encode_flushheader(_encoder.get(), &comment, &packet) > 0;)
            Write(packet);
    }

    ~ClipWriter() { ogg_stream_clear(&_stream); }

    // Alpha is dropped. Since cairo's colours are premultiplied, parts that the drawing leaves
    // clear come out black.
    void Add(const std::vector<uint32_t>& pixels, bool last) {
        // An offset and the weights of red, green and blue for each of Y, Cb and Cr.
        constexpr double Mixes[3][4] = {
            {16, 0.2568, 0.5041, 0.0979}, {128, -0.1482, -0.291, 0.4392}, {128, 0.4392, -0.3678, -0.0714}};
        std::array<std::vector<unsigned char>, 3> values;
        th_ycbcr_buffer planes;
        for (int plane = 0; plane < 3; ++plane) {
            // White gives Y = 16 + 255 * 0.8588, rounded to 235, and black gives 16. The weights
            // for Cb and Cr each sum to zero, so any grey lands on 128.
            const auto [offset, red, green, blue] = Mixes[plane];
            for (const uint32_t pixel : pixels)
                values[plane].push_back(static_cast<unsigned char>(std::lround(
                    offset + red * (pixel >> 16 & 255) + green * (pixel >> 8 & 255) + blue * (pixel & 255))));
            // With 4:4:4 pixels the colour planes are as large as the brightness plane, so all
            // three share one size and stride.
            planes[plane] = {Size, Size, Size, values[plane].data()};
        }
        Require(th_encode_ycbcr_in(_encoder.get(), planes) == 0, "The encoder refused a picture.");
        // Passing `last` lets the encoder mark the end of the stream on the final packet.
        for (ogg_packet packet; th_encode_packetout(_encoder.get(), last, &packet) > 0;)
            Write(packet);
    }

private:
    void Write(ogg_packet& packet) {
        ogg_stream_packetin(&_stream, &packet);
        // Flushing forces out a page even if it is not full, so no packet stays behind in the
        // stream when the writer goes away.
        for (ogg_page page; ogg_stream_flush(&_stream, &page) != 0;) {
            _file.write(reinterpret_cast<const char*>(page.header), page.header_len);
            _file.write(reinterpret_cast<const char*>(page.body), page.body_len);
        }
        // A failed write surfaces here as an exception; one found while the file closes in its
        // destructor would be lost.
        _file.flush();
    }

    std::ofstream _file;
    Owned<th_enc_ctx, th_encode_free> _encoder;
    ogg_stream_state _stream{};
};

} // namespace

int main(int count, char** arguments) try {
    Require(count == 3, "Usage: bake-clip DRAWING.svg CLIP.ogv");
    std::ostringstream drawing;
    drawing << std::ifstream(arguments[1]).rdbuf();
    // A bare file name has an empty parent path; made absolute, it has a directory that can be
    // created.
    const std::filesystem::path clip = std::filesystem::absolute(arguments[2]);
    std::filesystem::create_directories(clip.parent_path());
    ClipWriter writer(clip);
    // Progress runs from 0 to 71/72 and never reaches 1, so a swing does not repeat its first pose
    // at the end when the clip loops. "[0 > 30]" ends at about 29.583.
    for (int frame = 0; frame < FrameCount; ++frame)
        writer.Add(Draw(Pose(drawing.str(), static_cast<double>(frame) / FrameCount)), frame + 1 == FrameCount);
} catch (const std::exception& error) {
    fmt::print(stderr, "bake-clip: {}\n", error.what());
    return 1;
}
