#pragma once
#include <string>
#include <string_view>

namespace gasdensity::cli {

// A JSON string literal, quotes included; UTF-8 passes through unchanged.
std::string JsonString(std::string_view text);

// A JSON number that reads back as the same double.
std::string JsonNumber(double value);

}  // namespace gasdensity::cli
