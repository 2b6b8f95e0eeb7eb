#pragma once
// The part of the plane the explorer shows, and the pixels it maps onto.
// Pixel (0, 0) is the top-left corner; y grows downwards on screen.
//
//   home on 1000 × 700 pixels -> x from −10 to 10, y from −7 to 7 (equal units)
//   zoomAbout(250, 350, 2)    -> the point under pixel (250, 350) stays there, spans halve
//
// A change that would leave too few doubles between neighbouring pixels, or
// make the view wider than kWidestSpan, is refused and leaves the view as it
// was; error() says which.

namespace molan::explorer {

enum class ViewError { None, TooDeep, TooWide, TooFar, Reversed };
enum class ZoomAxes { Both, XOnly, YOnly };

struct ViewRect {
    double xMin = -10.0;
    double xMax = 10.0;
    double yMin = -10.0;
    double yMax = 10.0;
};

inline constexpr double kWidestSpan = 1e12;
inline constexpr double kFarthestCentre = 1e12;
inline constexpr double kHomeHalfWidth = 10.0;

class ExplorerView {
public:
    ExplorerView(int widthPixels = 1000, int heightPixels = 700);

    const ViewRect& rect() const { return rect_; }
    int widthPixels() const { return width_; }
    int heightPixels() const { return height_; }
    ViewError error() const { return error_; }

    double pixelX(double x) const;
    double pixelY(double y) const;
    double xAt(double pixelX) const;
    double yAt(double pixelY) const;
    double xPerPixel() const;
    double yPerPixel() const;

    // x from −10 to 10 over the width, y centred on 0 with the same unit.
    void home();
    // Keeps the centre and the units, so the new pixels show more or less
    // plane; a view still at Home stays Home.
    void resize(int widthPixels, int heightPixels);
    // factor > 1 zooms in. The point under (pixelX, pixelY) stays put.
    bool zoomAbout(double pixelX, double pixelY, double factor, ZoomAxes axes = ZoomAxes::Both);
    // The drawing follows the pointer: dragging right by dx shows plane further left.
    bool panByPixels(double dx, double dy);
    // Exactly the typed part of the plane, the scales of x and y free: the
    // left edge is xMin, the top edge yMax. Reversed when a side's start is
    // not below its end.
    bool setRect(const ViewRect& typed);

private:
    bool accept(const ViewRect& next);

    ViewRect rect_;
    int width_;
    int height_;
    ViewError error_ = ViewError::None;
    bool atHome_ = true;
};

// Whether a span over a number of pixels still gives each pixel its own double.
bool pixelsDistinguishable(double low, double high, int pixels);

}  // namespace molan::explorer
