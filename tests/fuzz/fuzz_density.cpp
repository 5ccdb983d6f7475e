// SPDX-License-Identifier: GPL-3.0-or-later

// Any name and temperature text: a success is a finite positive density of a
// catalogue row at a temperature between 0 K and that row's critical
// temperature, and its caption has the "0.000" shape.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <regex>
#include <string>
#include <string_view>

#include "core/catalogue.h"
#include "core/density.h"
#include "core/number_text.h"
#include "core/temperature_text.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

using namespace gasdensity;

void CheckCaption(double value) {
    static const std::regex shape("-?[0-9]+\\.[0-9]{3}");
    const std::string caption = FormatDensity(value);
    FUZZ_CHECK(std::regex_match(caption, shape));
    FUZZ_CHECK(caption != "-0.000");
}

}  // namespace

// The input is the name, a newline, then the temperature text; with no
// newline a catalogue name is picked by the first byte.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // The caption shape holds for any finite double, not only densities.
    if (size >= sizeof(double)) {
        double raw;
        std::memcpy(&raw, data + size - sizeof raw, sizeof raw);
        if (std::isfinite(raw)) CheckCaption(raw);
    }
    std::string name;
    std::string_view temperature;
    if (const std::size_t cut = input.find('\n'); cut != std::string_view::npos) {
        name = input.substr(0, cut);
        temperature = input.substr(cut + 1);
    } else if (!input.empty()) {
        name = SubstanceCatalogue()[static_cast<unsigned char>(input[0]) % kCatalogueSize].record.Name;
        temperature = input.substr(1);
    }

    const DensityResult result = EvaluateDensity(name, temperature);
    if (!result.ok()) {
        FUZZ_CHECK(!DescribeFailure(result.failure()).empty());
        return 0;
    }
    const SubstanceRecord* row = FindSubstance(name);
    FUZZ_CHECK(row != nullptr);
    FUZZ_CHECK(std::isfinite(result.value()) && result.value() > 0.0);
    const double kelvin = ReadTemperatureText(temperature).celsius + 273.15;
    FUZZ_CHECK(kelvin >= 0.0 && kelvin <= ParseNumberText(row->CritTemp).value);
    CheckCaption(result.value());
    return 0;
}
