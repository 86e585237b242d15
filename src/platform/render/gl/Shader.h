#pragma once

#include "platform/render/gl/GlObject.h"

#include <initializer_list>
#include <map>
#include <string_view>
#include <vector>

/// A vertex and a fragment shader with switches. A software rasteriser runs both sides of every branch, so each
/// combination of switches is a program of its own, compiled when it is first used.
class Shader {
public:
    /// `shared` stands before both stages; there `VARYING` is the one's `out` and the other's `in`.
    struct Source {
        std::string_view shared, vertex, fragment;
    };

    Shader(Source source, std::vector<std::string_view> switches) : _source(source), _switches(std::move(switches)) {}

    /// Makes a program current and returns its name. The values are in the order of the switches.
    uint32_t Use(std::initializer_list<bool> values);

private:
    GlObject Link(uint32_t variant) const;

    Source _source;
    std::vector<std::string_view> _switches;
    std::map<uint32_t, GlObject> _programs;
};
