#pragma once
// The true points of a curve, in the view's pixel coordinates, sampled from
// a parametrisation written by hand so densely (neighbours at most 0.1 px
// apart) that distances to the curve are known to 0.05 px. Tests measure
// what the program drew against them.

#include "explorer/core/ExplorerView.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

namespace molan::explorer::truth {

class CurveTruth {
public:
    using Parametrisation = std::function<std::pair<double, double>(double)>;

    explicit CurveTruth(const ExplorerView& view)
        : rect_(view.rect()), width_(view.widthPixels()), height_(view.heightPixels()),
          buckets_(static_cast<std::size_t>(width_ + 2 * kMargin) * (height_ + 2 * kMargin))
    {
    }

    double u(double x) const { return (x - rect_.xMin) / (rect_.xMax - rect_.xMin) * width_; }
    double v(double y) const { return (rect_.yMax - y) / (rect_.yMax - rect_.yMin) * height_; }
    double planeX(double pu) const { return rect_.xMin + pu / width_ * (rect_.xMax - rect_.xMin); }
    double planeY(double pv) const { return rect_.yMax - pv / height_ * (rect_.yMax - rect_.yMin); }

    void addPoint(double x, double y)
    {
        const double pu = u(x);
        const double pv = v(y);
        if (!(pu > -kMargin + 1 && pu < width_ + kMargin - 1 && pv > -kMargin + 1 && pv < height_ + kMargin - 1)) {
            return;
        }
        bucket(static_cast<int>(std::floor(pu)), static_cast<int>(std::floor(pv))).push_back({pu, pv});
        if (pu >= 0.0 && pu < width_ && pv >= 0.0 && pv < height_) {
            inView_.push_back({pu, pv});
        }
    }

    // p(t) for t from t0 to t1, steps shrunk until neighbours lie within 0.1 px.
    void addCurve(const Parametrisation& p, double t0, double t1)
    {
        double t = t0;
        auto [px, py] = p(t);
        addPoint(px, py);
        double dt = (t1 - t0) / 1000.0;
        const double smallest = (t1 - t0) * 1e-13;
        for (long guard = 0; t < t1 && guard < 20'000'000; ++guard) {
            const double nt = std::min(t + dt, t1);
            const auto [qx, qy] = p(nt);
            const double d = std::hypot(u(qx) - u(px), v(qy) - v(py));
            const bool far = farOff(px, py) && farOff(qx, qy);
            if (!far && d > 0.1 && dt > smallest) {
                dt /= 2.0;
                continue;
            }
            addPoint(qx, qy);
            t = nt;
            px = qx;
            py = qy;
            if (far || d < 0.03) {
                dt *= 2.0;
            }
        }
    }

    // Pixel distance from the box [u0, u1] × [v0, v1] to the nearest true point within 3 px.
    double distanceToBox(double u0, double v0, double u1, double v1) const
    {
        double best = std::numeric_limits<double>::infinity();
        for (int j = static_cast<int>(std::floor(v0)) - 3; j <= static_cast<int>(std::floor(v1)) + 3; ++j) {
            for (int i = static_cast<int>(std::floor(u0)) - 3; i <= static_cast<int>(std::floor(u1)) + 3; ++i) {
                if (!inGrid(i, j)) {
                    continue;
                }
                for (const auto& [pu, pv] : bucketAt(i, j)) {
                    const double du = std::max({u0 - pu, 0.0, pu - u1});
                    const double dv = std::max({v0 - pv, 0.0, pv - v1});
                    best = std::min(best, std::hypot(du, dv));
                }
            }
        }
        return best;
    }

    double distanceTo(double pu, double pv) const { return distanceToBox(pu, pv, pu, pv); }

    // The true points inside the view.
    const std::vector<std::pair<double, double>>& pointsInView() const { return inView_; }

private:
    static constexpr int kMargin = 8;

    bool farOff(double px, double py) const
    {
        const double pu = u(px);
        const double pv = v(py);
        return !(pu > -2.0 * kMargin && pu < width_ + 2.0 * kMargin && pv > -2.0 * kMargin &&
                 pv < height_ + 2.0 * kMargin);
    }
    bool inGrid(int i, int j) const
    {
        return i >= -kMargin && i < width_ + kMargin && j >= -kMargin && j < height_ + kMargin;
    }
    std::vector<std::pair<double, double>>& bucket(int i, int j)
    {
        return buckets_[static_cast<std::size_t>(j + kMargin) * (width_ + 2 * kMargin) + (i + kMargin)];
    }
    const std::vector<std::pair<double, double>>& bucketAt(int i, int j) const
    {
        return buckets_[static_cast<std::size_t>(j + kMargin) * (width_ + 2 * kMargin) + (i + kMargin)];
    }

    ViewRect rect_;
    int width_;
    int height_;
    std::vector<std::vector<std::pair<double, double>>> buckets_;
    std::vector<std::pair<double, double>> inView_;
};

// A view of width × height pixels showing x from −10/zoom to 10/zoom, moved
// by a fraction of a pixel so that no axis falls on a pixel edge.
inline ExplorerView shiftedView(int width, int height, double zoom)
{
    ExplorerView view(width, height);
    view.zoomAbout(width / 2.0, height / 2.0, zoom);
    view.panByPixels(0.37, -0.29);
    return view;
}

}  // namespace molan::explorer::truth
