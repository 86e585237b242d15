#pragma once

#include "platform/resources/Fields.h"

/// An authored name that stands wherever a text does.
struct StringEnum {
    std::string Value;

    operator const std::string&() const { return Value; }
    void Bind(Fields& fields) { BIND(Value); }
};
