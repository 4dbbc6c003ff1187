/*
 * Estimates from a picture file's bytes whether it would cost too much to draw, and gives the
 * reason as text, or an empty string when no limit is passed. The file's size is checked first; an
 * SVG's text is then checked for a declared size, for its counts of elements, gradient stops and
 * numbers, and last for its dash patterns. The cheap counts come first, so the full list of
 * numbers is built only for text that passed them. Tags, attributes and transforms are found by
 * plain text search, without an XML parser, and no state is kept between calls.
 */
#include "engine/loading/PictureCost.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

namespace engine {

namespace {

// Goes by the last four characters in any letter case, so "HERO.SVG" counts. Without the length
// check, the start position for a shorter name would wrap around and substr would throw.
bool isSvgName(const std::string& path) {
    if (path.size() < 4) return false;
    std::string ext = path.substr(path.size() - 4);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".svg";
}

// A number as written, not converted: "10px" gives 10 and "px". The unit points at a string
// literal inside numbers(), so it outlives the scanned text; it is empty when no known unit
// follows.
struct Number {
    double value;
    std::string_view unit;
};

// The numbers of a piece of text with the unit letters that follow each.
std::vector<Number> numbers(std::string_view s) {
    std::vector<Number> out;
    for (std::size_t i = 0; i < s.size();) {
        char c = s[i];
        // A sign or dot starts a number only when a digit or dot comes next, so the hyphen in
        // stroke-width is passed over, while "10-5" gives 10 and then -5.
        bool starts = std::isdigit(static_cast<unsigned char>(c)) ||
                      ((c == '.' || c == '-' || c == '+') && i + 1 < s.size() &&
                       (std::isdigit(static_cast<unsigned char>(s[i + 1])) || s[i + 1] == '.'));
        if (!starts) {
            ++i;
            continue;
        }
        char piece[65];
        // strtod needs a terminated string, which a view does not promise, so up to 64 characters
        // are copied out and terminated here.
        std::size_t n = std::min<std::size_t>(64, s.size() - i);
        s.copy(piece, n, i);
        piece[n] = '\0';
        char* end = nullptr;
        double v = std::strtod(piece, &end);
        // At least one character is used up even when strtod accepts none, as for "-.x"; otherwise
        // the loop would never move on.
        std::size_t used = std::max<std::size_t>(1, static_cast<std::size_t>(end - piece));
        i += used;
        std::string_view unit;
        for (std::string_view known : {"px", "in", "cm", "mm", "pt", "pc", "em", "ex", "%"})
            if (s.substr(i, known.size()) == known) unit = known;
        i += unit.size();
        out.push_back({std::isfinite(v) ? v : 1e300, unit});
    }
    return out;
}

// `relative` is the caller's answer for units without a fixed length: the file's largest number
// when a length is estimated, or 0 to mark a dash period that cannot be known.
double pixelsPerUnit(std::string_view unit, double relative) {
    if (unit.empty() || unit == "px") return 1;
    if (unit == "in") return 96;
    if (unit == "cm") return 37.8;
    if (unit == "mm") return 3.78;
    if (unit == "pt") return 4.0 / 3;
    if (unit == "pc") return 16;
    return relative;  // %, em, ex: of a size the file itself gives
}

// How much a transform may stretch lengths over how much it may shrink them.
double stretch(std::string_view t) {
    // The factors of a transform list multiply. An even scale keeps the factor at 1, as do rotate
    // and translate: "scale(3)" gives 3 / 3, while "scale(4 2)" gives 2.
    double total = 1;
    for (std::size_t at = 0; at < t.size();) {
        std::size_t open = t.find('(', at), close = t.find(')', open == std::string_view::npos ? at : open);
        if (open == std::string_view::npos || close == std::string_view::npos) break;
        std::string_view name = t.substr(at, open - at);
        std::vector<Number> v = numbers(t.substr(open + 1, close - open - 1));
        // The name may still carry spaces or commas left after the previous bracket, so it is
        // searched, not compared; "skew" thereby matches both skewX and skewY.
        auto has = [&](std::string_view n) { return name.find(n) != std::string_view::npos; };
        double most = 1, least = 1;
        if (has("matrix") && v.size() >= 4) {
            double a = v[0].value, b = v[1].value, c = v[2].value, d = v[3].value;
            // The sum of the entries is at least the greatest stretch. The determinant is the
            // greatest times the least stretch, so dividing it by that sum gives at most the
            // least. "matrix(2 0 0 1 0 0)" gives 3 and 2/3, a ratio of 4.5 where the exact one is
            // 2.
            most = std::abs(a) + std::abs(b) + std::abs(c) + std::abs(d);
            least = most > 0 ? std::abs(a * d - b * c) / most : 0;
        } else if (has("scale") && !v.empty()) {
            double x = std::abs(v[0].value), y = v.size() > 1 ? std::abs(v[1].value) : x;
            most = std::max(x, y), least = std::min(x, y);
        } else if (has("skew") && !v.empty()) {
            most = 2 + std::abs(std::tan(v[0].value * M_PI / 180));
            least = 1 / most;
        }
        // A transform that flattens a direction to nothing has no finite ratio, so it counts as
        // 1e300.
        total *= least > 0 ? most / least : 1e300;
        at = close + 1;
    }
    return total;
}

}  // namespace

// The root element's size: width and height, or a view box, all above 0.
// The picture library gives no picture without one, and leaks what it parsed.
bool declaresSize(std::string_view text) {
    std::size_t at = text.find("<svg");
    if (at == std::string_view::npos) return false;
    std::size_t end = text.find('>', at);
    std::string_view tag = text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
    // Gives no value when the attribute is absent, and an empty list when it is present without a
    // readable number. The caller needs the difference: a view box makes up for a missing width,
    // but not for a bad one.
    auto attribute = [&](std::string_view name) -> std::optional<std::vector<Number>> {
        for (std::size_t p = tag.find(name); p != std::string_view::npos; p = tag.find(name, p + 1)) {
            if (p == 0 || !std::isspace(static_cast<unsigned char>(tag[p - 1]))) continue;  // not stroke-width
            std::size_t q = tag.find_first_not_of(" \t\r\n", p + name.size());
            if (q == std::string_view::npos || tag[q] != '=') continue;
            q = tag.find_first_of("\"'", q);
            if (q == std::string_view::npos) return std::vector<Number>{};
            std::size_t close = tag.find(tag[q], q + 1);
            return numbers(tag.substr(q + 1, close == std::string_view::npos ? std::string_view::npos : close - q - 1));
        }
        return std::nullopt;
    };
    auto positive = [](const std::optional<std::vector<Number>>& v) { return v && !v->empty() && v->front().value > 0; };
    auto w = attribute("width"), h = attribute("height"), box = attribute("viewBox");
    if ((w && !positive(w)) || (h && !positive(h))) return false;
    if (w && h) return true;
    // Reached when width or height is missing. "0 0 64 32" passes on its last two numbers, the
    // width and height of the box.
    return box && box->size() == 4 && (*box)[2].value > 0 && (*box)[3].value > 0;
}

std::string svgCostProblem(std::string_view text) {
    if (!declaresSize(text)) return "no <svg> element with a size (width and height, or a viewBox, above 0)";
    // One pass: elements, stops, and runs of digits, an upper bound of the numbers.
    std::size_t elements = 0, stops = 0, numberCount = 0;
    bool inNumber = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        bool digit = (c >= '0' && c <= '9') || c == '.';
        // A run is counted where it begins, so "12.5,3" adds two.
        numberCount += digit && !inNumber;
        inNumber = digit;
        if (c == '<' && i + 1 < text.size()) {
            // Only a letter after the bracket counts, which leaves out closing tags, comments and
            // the XML declaration. A gradient stop counts as an element too.
            elements += std::isalpha(static_cast<unsigned char>(text[i + 1])) != 0;
            stops += text.compare(i, 5, "<stop") == 0;
        }
    }
    if (elements > PictureLimits::kMaxElements)
        return std::to_string(elements) + " elements; a picture may have " + std::to_string(PictureLimits::kMaxElements);
    if (stops > PictureLimits::kMaxStops)
        return std::to_string(stops) + " gradient stops; a picture may have " + std::to_string(PictureLimits::kMaxStops);
    if (numberCount > PictureLimits::kMaxNumbers)
        return "about " + std::to_string(numberCount) + " numbers (path points, coordinates); a picture may have " +
               std::to_string(PictureLimits::kMaxNumbers);
    if (text.find("dasharray") == std::string_view::npos) return {};
    std::vector<Number> all = numbers(text);

    // A dashed outline costs a segment per dash along it. Its length is at
    // most a few times the largest coordinate per number of the shape, as
    // stretched by the transforms; a pattern on a group or in a style sheet
    // may reach every shape of the file.
    double largest = 1;
    for (const Number& n : all) largest = std::max(largest, std::abs(n.value));
    double stretched = 1;
    for (std::size_t p = text.find("transform"); p != std::string_view::npos; p = text.find("transform", p + 1)) {
        std::size_t q = text.find_first_of("\"'", p);
        std::size_t e = q == std::string_view::npos ? q : text.find(text[q], q + 1);
        if (e == std::string_view::npos) break;
        // The search does not know which shape lies inside which group, so the ratios multiply
        // across the file. The cap keeps the product finite.
        stretched = std::min(1e300, stretched * stretch(text.substr(q + 1, e - q - 1)));
    }
    // A path tag with d="M0 0 L100 0" and stroke-dasharray="4 2" holds six numbers, the largest
    // 100, so without transforms its reach is 8 * 6 * 100 = 4800. Over a period of 6 that makes
    // 800 dashes, well within the limit.
    auto reach = [&](std::string_view part) {
        double most = 1;
        std::vector<Number> ns = numbers(part);
        for (const Number& n : ns) most = std::max(most, std::abs(n.value) * pixelsPerUnit(n.unit, largest));
        return 8.0 * double(ns.size()) * most * stretched;
    };
    for (std::size_t p = text.find("dasharray"); p != std::string_view::npos; p = text.find("dasharray", p + 1)) {
        // Skips the separators of both spellings, the attribute dasharray="4 2" and the style rule
        // dasharray: 4 2.
        std::size_t value = text.find_first_not_of(" \t\r\n=:\"'", p + 9);
        if (value == std::string_view::npos) break;
        std::size_t end = std::min(text.size(), text.find_first_of("\"';<>", value));
        std::vector<Number> dash = numbers(text.substr(value, end - value));
        double period = 0;
        bool relative = false;
        for (const Number& n : dash) {
            double u = pixelsPerUnit(n.unit, 0);
            relative = relative || u == 0;
            period += std::abs(n.value) * u;
        }
        // An odd list swaps dashes and gaps on each repeat, so the full period is twice the sum:
        // "5 3 2" gives 20.
        if (dash.size() % 2) period *= 2;
        if (dash.empty()) continue;  // "none"
        // The element that carries it: a shape's own tag, or anything else.
        std::size_t open = text.rfind('<', p), close = text.find('>', p);
        std::string_view tag = open == std::string_view::npos || close == std::string_view::npos ? text : text.substr(open, close - open);
        bool shape = false;
        for (const char* s : {"<path", "<line", "<polyline", "<polygon", "<rect", "<circle", "<ellipse"})
            shape = shape || tag.substr(0, std::string_view(s).size()) == s;
        double length = shape ? reach(tag) : reach(text);
        // Written as a negated test so that NaN, which fails every comparison, is caught as well
        // as infinity.
        if (!(length < 1e300)) length = 1e300;  // overflowed: no bound
        // Relative units or a period of 0 give no dash count to compare, so they are refused
        // outright. In the message, the cap of 1e18 keeps the length within the range of long
        // long.
        if (relative || !(period > 0) || length / period > PictureLimits::kMaxDashes)
            return "a dash pattern of " + std::string(text.substr(value, std::min<std::size_t>(end - value, 40))) +
                   " along outlines up to " + std::to_string(static_cast<long long>(std::min(length, 1e18))) +
                   " long; at most " + std::to_string(static_cast<long long>(PictureLimits::kMaxDashes)) + " dashes a shape";
    }
    return {};
}

std::string pictureCostProblem(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
    // Checked before the file is opened, so an oversized one is never read into memory. Formats
    // other than SVG are judged by this alone.
    if (static_cast<std::size_t>(st.st_size) > PictureLimits::kMaxBytes)
        return std::to_string(st.st_size) + " bytes; a picture may have " + std::to_string(PictureLimits::kMaxBytes);
    if (!isSvgName(path)) return {};
    std::ifstream in(path, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return svgCostProblem(text);
}

}  // namespace engine
