#include "common/simulated_work_area.h"

#include <charconv>

namespace velmado::common {

namespace {

// Four integers separated by commas, the whole text.
std::optional<Rect> ParseRect(std::string_view text) {
    int values[4] = {};
    const char* p = text.data();
    const char* end = text.data() + text.size();
    for (int i = 0; i < 4; ++i) {
        while (p < end && *p == ' ') {
            ++p;
        }
        const auto [next, error] = std::from_chars(p, end, values[i]);
        if (error != std::errc()) {
            return std::nullopt;
        }
        p = next;
        while (p < end && *p == ' ') {
            ++p;
        }
        if (i < 3) {
            if (p == end || *p != ',') {
                return std::nullopt;
            }
            ++p;
        }
    }
    if (p != end) {
        return std::nullopt;
    }
    return Rect{values[0], values[1], values[2], values[3]};
}

// Cuts the first line off the text.
std::string_view NextLine(std::string_view& text) {
    const std::size_t lineEnd = text.find_first_of("\r\n");
    const std::string_view line = text.substr(0, lineEnd);
    text = lineEnd == std::string_view::npos ? std::string_view() : text.substr(lineEnd + 1);
    return line;
}

} // namespace

std::vector<Rect> SimulatedMonitors(std::string_view text) {
    std::vector<Rect> monitors;
    while (!text.empty()) {
        const std::string_view line = NextLine(text);
        if (const std::optional<Rect> monitor = ParseRect(line)) {
            monitors.push_back(*monitor);
        }
    }
    return monitors;
}

std::optional<Rect> SimulatedWorkArea(std::string_view text, const Rect& bounds) {
    while (!text.empty()) {
        const std::string_view line = NextLine(text);
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            continue;
        }
        const std::optional<Rect> monitor = ParseRect(line.substr(0, equals));
        const std::optional<Rect> work = ParseRect(line.substr(equals + 1));
        if (monitor && work && *monitor == bounds) {
            return work;
        }
    }
    return std::nullopt;
}

} // namespace velmado::common
