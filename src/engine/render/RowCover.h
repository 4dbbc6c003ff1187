#pragma once
// Rows of the view that opaque pictures cover from edge to edge (the solid
// lower part of a hill layer, a wall of tiles), so that what lies under them
// is not drawn at all.
#include <SDL.h>

#include <vector>

namespace engine {

class RowCover {
public:
    struct Span {
        int y0, y1;  // rows [y0, y1)
        bool operator==(const Span&) const = default;
    };

    // The rows that `rects` cover together across the whole of [0, width).
    static std::vector<Span> fullRows(std::vector<SDL_Rect> rects, int width);

    void clear() { spans_.clear(); }
    void add(const std::vector<Span>& rows);
    const std::vector<Span>& spans() const { return spans_; }

    // Calls `fn(y0, y1)` for each part of rows [y0, y1) not covered, top down.
    template <class F>
    void uncovered(int y0, int y1, F&& fn) const {
        for (const Span& s : spans_) {
            if (s.y1 <= y0) continue;
            if (s.y0 >= y1) break;
            if (s.y0 > y0) fn(y0, s.y0);
            y0 = s.y1;
            if (y0 >= y1) return;
        }
        if (y0 < y1) fn(y0, y1);
    }

private:
    std::vector<Span> spans_;  // sorted, apart, none empty
};

}  // namespace engine
