/*
 * Works out which rows a set of rectangles fills across the whole width and keeps them as a list
 * of spans. fullRows() turns one set into spans, add() merges those into the ones already held,
 * and uncovered() in the header walks the list once from the top, which works only because add()
 * leaves it sorted and without overlaps.
 */
#include "engine/render/RowCover.h"

#include <algorithm>

namespace engine {

std::vector<RowCover::Span> RowCover::fullRows(std::vector<SDL_Rect> rects, int width) {
    std::vector<Span> out;
    std::vector<int> edges;
    for (auto& r : rects)
        if (r.w > 0 && r.h > 0) edges.push_back(r.y), edges.push_back(r.y + r.h);
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    std::sort(rects.begin(), rects.end(), [](const SDL_Rect& a, const SDL_Rect& b) { return a.x < b.x; });
    // Between two neighbouring edges every rect either covers all rows or none.
    for (size_t i = 0; i + 1 < edges.size(); ++i) {
        int y0 = edges[i], y1 = edges[i + 1], reach = 0;
        for (auto& r : rects) {
            if (r.w <= 0 || r.y > y0 || r.y + r.h < y1) continue;
            // The rects are sorted by x, so no later one starts further left and a gap found here
            // stays open.
            if (r.x > reach) break;
            reach = std::max(reach, r.x + r.w);
        }
        if (reach < width) continue;
        if (!out.empty() && out.back().y1 == y0) out.back().y1 = y1;
        else out.push_back({y0, y1});
    }
    return out;
}

void RowCover::add(const std::vector<Span>& rows) {
    if (rows.empty()) return;
    std::vector<Span> all = spans_;
    all.insert(all.end(), rows.begin(), rows.end());
    std::sort(all.begin(), all.end(), [](const Span& a, const Span& b) { return a.y0 < b.y0; });
    spans_.clear();
    for (const Span& s : all) {
        if (s.y1 <= s.y0) continue;
        // Spans that merely touch are joined too: [0, 10) and [10, 20) become [0, 20).
        if (!spans_.empty() && s.y0 <= spans_.back().y1) spans_.back().y1 = std::max(spans_.back().y1, s.y1);
        else spans_.push_back(s);
    }
}

}  // namespace engine
