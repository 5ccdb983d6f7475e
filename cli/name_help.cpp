// SPDX-License-Identifier: GPL-3.0-or-later

// Help with names and temperature texts that the calculation cannot take.
#include "core/name_help.h"

#include <string>

#include "cli/commands.h"
#include "cli/json.h"
#include "core/echo_text.h"
#include "core/temperature_text.h"
#include "core/text_forms.h"

namespace gasdensity::cli {

std::string UnknownNameText(std::string_view name) {
    std::string text = "unknown name \"" + EchoText(name) + "\"";
    const std::vector<NameSuggestion> suggestions = SuggestNames(name);
    for (std::size_t i = 0; i < suggestions.size(); ++i) {
        text += i == 0 ? "; did you mean " : i + 1 == suggestions.size() ? " or " : ", ";
        text += suggestions[i].name;
    }
    if (!suggestions.empty()) text += "?";
    return text;
}

std::string SuggestionsJson(std::string_view name) {
    std::string json = "[";
    for (const NameSuggestion& s : SuggestNames(name)) {
        if (json.size() > 1) json += ",";
        json += JsonString(s.name);
    }
    return json + "]";
}

std::string TemperatureJson(std::string_view text) {
    const TemperatureReading reading = ReadTemperatureText(text);
    // "-0" reads as 0, and --table writes it so too.
    return reading.error == TemperatureTextError::None ? JsonNumber(reading.celsius + 0.0) : "null";
}

std::string TemperatureAdvice(std::string_view text) {
    switch (ReadTemperatureText(text).error) {
        case TemperatureTextError::Empty: return "give a temperature in degrees Celsius, for example -196.4";
        case TemperatureTextError::NotHalfWidth: {
            return "write it with ASCII digits: " + EchoText(NumberText(AsciiLookAlikes(text)));
        }
        default: return {};
    }
}

int RunFind(Operands operands, bool json, std::ostream& out, std::ostream& err) {
    if (operands.size() != 1) return UsageError(err, "--find expects one TEXT");
    const std::vector<std::string_view> names = FindNames(operands[0]);
    if (json) {
        out << "{\"text\":" << JsonName(operands[0]) << ",\"names\":[";
        for (std::size_t i = 0; i < names.size(); ++i) out << (i == 0 ? "" : ",") << JsonString(names[i]);
        out << "]}\n";
        return names.empty() ? kExitFailure : kExitOk;
    }
    for (std::string_view name : names) out << name << "\n";
    if (names.empty()) err << "gasdensity: no name matches \"" << EchoText(operands[0]) << "\"\n";
    return names.empty() ? kExitFailure : kExitOk;
}

}  // namespace gasdensity::cli
