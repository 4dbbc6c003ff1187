#pragma once
// What a picture file may cost to draw, judged from its bytes before any
// picture library sees them. The SVG rasteriser has no limits of its own: a
// small file with a fine dash pattern, a million shapes or gradient stops, or
// a path of millions of points takes minutes and gigabytes. These limits are
// far beyond the game's pictures (docs/formats.md gives the figures).
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

struct PictureLimits {
    static constexpr std::size_t kMaxBytes = 1u << 20;       // any picture file
    static constexpr std::size_t kMaxElements = 2000;        // SVG elements (shapes, groups, stops)
    static constexpr std::size_t kMaxNumbers = 40000;        // numbers (path points, coordinates)
    static constexpr std::size_t kMaxStops = 256;            // gradient stops
    static constexpr double kMaxDashes = 100000;             // dash segments, estimated from above
};

// Empty when an SVG's text is within the limits, else why it is not.
std::string svgCostProblem(std::string_view text);

// Empty when the picture file at `path` may be drawn, else why not (a missing
// file is no problem here: drawing it says so).
std::string pictureCostProblem(const std::string& path);

}  // namespace engine
