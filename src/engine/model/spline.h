#pragma once

#include <algorithm>
#include <glm/gtx/spline.hpp>
#include <span>
#include <vector>

namespace zarv {

/// `count` points on a smooth curve from the first given point to the last; the points themselves if `count` is 0.
template <class Point>
std::vector<Point> Resample(std::span<const Point> points, int count) {
    if (count < 2) return {points.begin(), points.end()};

    const int last = static_cast<int>(points.size()) - 1;
    std::vector<Point> curve;
    for (int sample = 0; sample < count - 1; ++sample) {
        const float place = static_cast<float>(sample * last) / static_cast<float>(count - 1);
        const int index = static_cast<int>(place);
        const Point& from = points[index];
        const Point& to = points[index + 1];
        const Point before = index > 0 ? points[index - 1] : from + from - to;
        const Point after = index + 1 < last ? points[index + 2] : to + to - from;
        curve.push_back(glm::catmullRom(before, from, to, after, place - static_cast<float>(index)));
    }
    curve.push_back(points.back());
    return curve;
}

}  // namespace zarv
