#include "engine/physics/SensorOverlap.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

struct Point {
    double x, y;
};

// A point in world space.
Point apply(const b2Transform& xf, b2Vec2 v) {
    return {double(xf.p.x) + double(xf.q.c) * v.x - double(xf.q.s) * v.y,
            double(xf.p.y) + double(xf.q.s) * v.x + double(xf.q.c) * v.y};
}
// A world point in the frame of `xf`.
Point local(const b2Transform& xf, Point p) {
    double dx = p.x - xf.p.x, dy = p.y - xf.p.y;
    return {double(xf.q.c) * dx + double(xf.q.s) * dy, -double(xf.q.s) * dx + double(xf.q.c) * dy};
}

double segmentDistance2(Point p, b2Vec2 a, b2Vec2 b) {
    double ex = double(b.x) - a.x, ey = double(b.y) - a.y;
    double px = p.x - a.x, py = p.y - a.y;
    double len2 = ex * ex + ey * ey;
    double t = len2 > 0 ? std::clamp((px * ex + py * ey) / len2, 0.0, 1.0) : 0.0;
    double dx = px - t * ex, dy = py - t * ey;
    return dx * dx + dy * dy;
}

// Squared distance from a point (in the polygon's frame) to the convex polygon,
// 0 inside; infinite when it is plainly farther than `far` from it.
double polygonDistance2(Point p, const b2PolygonShape& s, double far) {
    double best = INFINITY;
    for (int i = 0; i < s.m_count; ++i) {
        b2Vec2 a = s.m_vertices[i];
        double side = double(s.m_normals[i].x) * (p.x - a.x) + double(s.m_normals[i].y) * (p.y - a.y);
        if (side <= 0) continue;
        // The nearest point lies on an edge the point is outside of.
        if (side > far) return INFINITY;
        best = std::min(best, segmentDistance2(p, a, s.m_vertices[i + 1 < s.m_count ? i + 1 : 0]));
    }
    return best == INFINITY ? 0.0 : best;
}

}  // namespace

std::optional<bool> plainOverlap(const b2Shape* a, int ia, const b2Shape* b, int ib, const b2Transform& xa,
                                 const b2Transform& xb) {
    if (a->GetType() != b2Shape::e_circle) {
        if (b->GetType() != b2Shape::e_circle) return std::nullopt;
        std::swap(a, b);
        std::swap(ia, ib);
        return plainOverlap(a, ia, b, ib, xb, xa);
    }
    const auto& circle = static_cast<const b2CircleShape&>(*a);
    Point world = apply(xa, circle.m_p);
    Point centre = local(xb, world);
    // The engine's search works in floats on world coordinates: its error grows
    // with their size. Within this band of touching it is asked instead.
    double reach = std::max({std::abs(world.x), std::abs(world.y), std::abs(centre.x), std::abs(centre.y)});
    double doubt = 1e-3 + 1e-5 * reach;
    double touch = double(circle.m_radius) + b->m_radius;
    double far = touch + doubt, near = touch - doubt;
    double distance2 = 0;
    switch (b->GetType()) {
        case b2Shape::e_circle: {
            b2Vec2 c = static_cast<const b2CircleShape*>(b)->m_p;
            distance2 = (centre.x - c.x) * (centre.x - c.x) + (centre.y - c.y) * (centre.y - c.y);
            break;
        }
        case b2Shape::e_edge: {
            const auto& e = static_cast<const b2EdgeShape&>(*b);
            distance2 = segmentDistance2(centre, e.m_vertex1, e.m_vertex2);
            break;
        }
        case b2Shape::e_chain: {
            const auto& c = static_cast<const b2ChainShape&>(*b);
            distance2 = segmentDistance2(centre, c.m_vertices[ib], c.m_vertices[ib + 1 < c.m_count ? ib + 1 : 0]);
            break;
        }
        case b2Shape::e_polygon:
            distance2 = polygonDistance2(centre, static_cast<const b2PolygonShape&>(*b), far);
            break;
        default:
            return std::nullopt;
    }
    if (distance2 > far * far) return false;
    if (near > 0 && distance2 < near * near) return true;
    return std::nullopt;
}

bool searchedOverlap(const b2Shape* a, int ia, const b2Shape* b, int ib, const b2Transform& xa, const b2Transform& xb) {
    b2DistanceInput input;
    input.proxyA.Set(a, ia);
    input.proxyB.Set(b, ib);
    input.transformA = xa;
    input.transformB = xb;
    input.useRadii = true;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output.distance < 10.0f * b2_epsilon;
}

}  // namespace engine
