#pragma once

#include <string>
#include <string_view>
#include <vector>

/// One letter of a path and the numbers after it.
class SvgCommand {
public:
    SvgCommand(char command, std::vector<float> arguments) : _command(command), _arguments(std::move(arguments)) {}

    /// Blanks and commas part the numbers, and a minus sign starts a new one.
    static SvgCommand Parse(std::string_view svgPath);

    char Command() const { return _command; }
    const std::vector<float>& Arguments() const { return _arguments; }
    std::string ToString() const;

private:
    char _command;
    std::vector<float> _arguments;
};
