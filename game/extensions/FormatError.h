#pragma once
#include <stdexcept>

/// A text that should hold a number, vector or colour but does not parse. Thrown by the text parsers
/// (V2, V3, Col … taking text) and so by the preference store that reads values through them. It is an
/// invalid_argument, so code that catches that keeps working.
struct FormatError : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};
