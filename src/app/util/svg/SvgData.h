// What `SvgParser` reads. Positions are scaled, with y running up; sizes and radii are as written.
#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector.h"

#include <string>
#include <vector>

struct SvgShape {
    /// `FillColor` as RRGGBBAA.
    std::string HTMLFillColor;
    std::string Id;
    bool HasStroke = false;
    float StrokeWidth = 0;
    bool HasFill = false;
    Color FillColor, StrokeColor;
};

struct SvgPath : SvgShape {
    std::vector<Vector2> Points;
    bool IsClosed = false;
};

struct SvgRect : SvgShape {
    Vector2 Position, Size;
    /// In degrees, as written.
    float Rotation = 0;
};

struct SvgCircle : SvgShape {
    Vector2 Position;
    float Radius = 0;
};

struct SvgEllipse : SvgShape {
    Vector2 Position;
    float RadiusX = 0, RadiusY = 0;
};

struct SvgData {
    std::vector<SvgPath> Paths;
    std::vector<SvgCircle> Circles;
    std::vector<SvgEllipse> Ellipses;
    std::vector<SvgRect> Rects;
    float Width = 0, Height = 0;
};
