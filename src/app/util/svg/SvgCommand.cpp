#include "app/util/svg/SvgCommand.h"

#include "app/util/svg/SvgParser.h"
#include "platform/core/Error.h"

#include <fmt/ranges.h>

SvgCommand SvgCommand::Parse(std::string_view svgPath) {
    constexpr std::string_view Separators = " \t\n\v\f\r,", NumberEnds = " \t\n\v\f\r,-";
    Require(!svgPath.empty(), "An SVG command cannot be empty.");
    std::vector<float> arguments;
    for (size_t start = svgPath.find_first_not_of(Separators, 1); start != std::string_view::npos;) {
        const size_t end = svgPath.find_first_of(NumberEnds, start + 1);
        arguments.push_back(SvgParser::ParseFloat(svgPath.substr(start, end - start)));
        start = svgPath.find_first_not_of(Separators, end);
    }
    return {svgPath.front(), std::move(arguments)};
}

std::string SvgCommand::ToString() const {
    return fmt::format("Command: {}, Arguments: {}", _command, fmt::join(_arguments, ", "));
}
