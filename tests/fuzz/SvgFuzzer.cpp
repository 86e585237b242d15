// Drawings are assets, which a player can edit.

#include "Fuzzing.h"
#include "app/util/svg/SvgParser.h"
#include "platform/core/Error.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        const SvgData drawing = SvgParser::Parse(AsText(data, size), /*pointsPerUnit=*/0.5f, /*scaling=*/0.01f);
        for (const SvgPath& path : drawing.Paths)
            for (const Vector2 point : path.Points)
                Expect(std::isfinite(point.x) && std::isfinite(point.y), "every point of a path is finite");
    } catch (const Error&) {
        // What cannot be read is refused, with what it was.
    }
    return 0;
}
