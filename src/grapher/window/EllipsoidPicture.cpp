/*
 * Paints a fixed picture of an ellipsoid inside a box with ticked axes. The paint event fills a
 * gradient, builds one Camera from the widget's logical size, then draws in a set order: the box's
 * far panes, the ellipsoid's visible facets, the box's near edges with ticks and axis names, and
 * the captions. Each later layer covers the ones before it. Camera turns model points by a fixed
 * azimuth and elevation and projects them orthographically. Its facesAway test, on the sign of a
 * normal's depth, decides which box faces and facets are drawn. Return, Enter, Space and Escape
 * raise closeKeyPressed, and every other key goes on to QWidget.
 */
#include "EllipsoidPicture.h"

#include "base/NumberText.h"
#include "ui/Fonts.h"
#include "ui/WindowScale.h"

#include <QLinearGradient>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace molan::grapher {
namespace {

struct Vec3 {
    double x;
    double y;
    double z;
};

double dot(const Vec3& p, const Vec3& q) { return p.x * q.x + p.y * q.y + p.z * q.z; }

// Callers here pass only non-zero vectors: a constant light direction and ellipsoid points divided
// per axis.
Vec3 normalised(const Vec3& v)
{
    const double length = std::sqrt(dot(v, v));
    return {v.x / length, v.y / length, v.z / length};
}

// Semi-axes of the ellipsoid and half-sizes of the box, in model units.
constexpr Vec3 kSemiAxes{3.0, 2.0, 1.6};
constexpr Vec3 kBoxHalf{4.0, 3.0, 2.0};
constexpr int kLatitudeBands = 18;
constexpr int kLongitudeBands = 36;

// Turns the model about the z axis, tilts it towards the viewer and projects
// it orthographically; depth grows away from the viewer.
class Camera {
public:
    Camera(QPointF centre, double scale) : centre_(centre), scale_(scale) {}

    // Turns about z by the azimuth (mixing x and y), then about x by the elevation (mixing the
    // turned y with z). The result's y is depth and its z is screen height: the model's (0,0,1)
    // becomes (0, -0.435, 0.900), so the top leans towards the viewer.
    Vec3 view(const Vec3& p) const
    {
        const double x1 = p.x * cosAz_ - p.y * sinAz_;
        const double y1 = p.x * sinAz_ + p.y * cosAz_;
        return {x1, y1 * cosEl_ - p.z * sinEl_, y1 * sinEl_ + p.z * cosEl_};
    }

    // Drops the depth and subtracts the height from the centre's y, because screen y grows
    // downwards.
    QPointF project(const Vec3& p) const
    {
        const Vec3 v = view(p);
        return {centre_.x() + v.x * scale_, centre_.y() - v.z * scale_};
    }

    // Whether a surface with this outward normal faces away from the viewer.
    bool facesAway(const Vec3& normal) const { return view(normal).y > 0.0; }

private:
    QPointF centre_;
    double scale_;
    // Fixed angles in radians. Both turns are pure rotations, so normals go through view()
    // unchanged in length, just as points do.
    double cosAz_ = std::cos(-0.6);
    double sinAz_ = std::sin(-0.6);
    double cosEl_ = std::cos(0.45);
    double sinEl_ = std::sin(0.45);
};

// Latitude runs from -π/2 to π/2 and longitude from 0 to 2π. For example (0, 0) gives (3, 0, 0),
// the end of the longest semi-axis.
Vec3 surfacePoint(double latitude, double longitude)
{
    return {kSemiAxes.x * std::cos(latitude) * std::cos(longitude),
            kSemiAxes.y * std::cos(latitude) * std::sin(longitude), kSemiAxes.z * std::sin(latitude)};
}

// The gradient of x²/a² + y²/b² + z²/c² is proportional to (x/a², y/b², z/c²). At (3, 0, 0) that
// is (1/3, 0, 0), which normalises to (1, 0, 0).
Vec3 surfaceNormal(const Vec3& p)
{
    return normalised({p.x / (kSemiAxes.x * kSemiAxes.x), p.y / (kSemiAxes.y * kSemiAxes.y),
                       p.z / (kSemiAxes.z * kSemiAxes.z)});
}

// Blue at the bottom through cyan to warm yellow at the top, darkened by the light.
QColor shade(double height, double light)
{
    // Maps height -c..c onto 0..1. A facet at height 0 gets t = 0.5, which is (140, 170, 155) at
    // full light.
    const double t = std::clamp((height / kSemiAxes.z + 1.0) / 2.0, 0.0, 1.0);
    // Facets turned away from the light still keep 35% of their colour, so they never go black.
    const double brightness = std::clamp(0.35 + 0.65 * light, 0.0, 1.0);
    const auto channel = [brightness](double value) { return static_cast<int>(std::clamp(value * brightness, 0.0, 255.0)); };
    return QColor(channel(40 + 200 * t), channel(110 + 120 * t), channel(230 - 150 * t));
}

// The box's six faces as (outward normal, four corners).
struct BoxFace {
    Vec3 normal;
    std::array<Vec3, 4> corners;
};

// Each face lists its corners going round its edge. That makes corners[1] − corners[0] and
// corners[3] − corners[0] the face's two edges, which drawBackPanes uses for its grid.
std::array<BoxFace, 6> boxFaces()
{
    const double X = kBoxHalf.x;
    const double Y = kBoxHalf.y;
    const double Z = kBoxHalf.z;
    return {{
        {{-1, 0, 0}, {{{-X, -Y, -Z}, {-X, Y, -Z}, {-X, Y, Z}, {-X, -Y, Z}}}},
        {{1, 0, 0}, {{{X, -Y, -Z}, {X, Y, -Z}, {X, Y, Z}, {X, -Y, Z}}}},
        {{0, -1, 0}, {{{-X, -Y, -Z}, {X, -Y, -Z}, {X, -Y, Z}, {-X, -Y, Z}}}},
        {{0, 1, 0}, {{{-X, Y, -Z}, {X, Y, -Z}, {X, Y, Z}, {-X, Y, Z}}}},
        {{0, 0, -1}, {{{-X, -Y, -Z}, {X, -Y, -Z}, {X, Y, -Z}, {-X, Y, -Z}}}},
        {{0, 0, 1}, {{{-X, -Y, Z}, {X, -Y, Z}, {X, Y, Z}, {-X, Y, Z}}}},
    }};
}

QPolygonF projected(const Camera& camera, const std::array<Vec3, 4>& corners)
{
    QPolygonF polygon;
    for (const Vec3& corner : corners) {
        polygon << camera.project(corner);
    }
    return polygon;
}

// The faces behind the ellipsoid, as panes with a unit grid.
void drawBackPanes(QPainter& painter, const Camera& camera)
{
    // Only far faces are filled, and this runs before the ellipsoid, so the ellipsoid covers them.
    for (const BoxFace& face : boxFaces()) {
        if (!camera.facesAway(face.normal)) {
            continue;
        }
        painter.setPen(QPen(QColor(150, 160, 190), 1.2));
        painter.setBrush(QColor(226, 232, 246));
        painter.drawPolygon(projected(camera, face.corners));
        painter.setPen(QPen(QColor(190, 198, 220), 0.8));
        const Vec3& origin = face.corners[0];
        const Vec3 across{face.corners[1].x - origin.x, face.corners[1].y - origin.y, face.corners[1].z - origin.z};
        const Vec3 up{face.corners[3].x - origin.x, face.corners[3].y - origin.y, face.corners[3].z - origin.z};
        const auto lines = [&](const Vec3& along, const Vec3& other) {
            // Rounding the edge length gives one grid line per model unit. An 8-unit edge (2 × 4)
            // gets lines at k/8 for k = 1..7, and a 4-unit edge gets three.
            const int count = static_cast<int>(std::lround(std::sqrt(dot(along, along))));
            for (int k = 1; k < count; ++k) {
                const double f = static_cast<double>(k) / count;
                const Vec3 start{origin.x + along.x * f, origin.y + along.y * f, origin.z + along.z * f};
                const Vec3 end{start.x + other.x, start.y + other.y, start.z + other.z};
                painter.drawLine(camera.project(start), camera.project(end));
            }
        };
        lines(across, up);
        lines(up, across);
    }
}

// 18 × 36 = 648 quads, each 10° by 10°. The semi-transparent pen outlines every drawn quad, and
// that outline is the visible mesh.
void drawEllipsoid(QPainter& painter, const Camera& camera)
{
    // From the upper left, in front of the picture (view space: depth away from the viewer).
    const Vec3 light = normalised({-0.5, -0.8, 0.6});
    constexpr double pi = std::numbers::pi;
    painter.setPen(QPen(QColor(20, 40, 70, 140), 0.7));
    for (int i = 0; i < kLatitudeBands; ++i) {
        const double lat0 = -pi / 2 + pi * i / kLatitudeBands;
        const double lat1 = -pi / 2 + pi * (i + 1) / kLatitudeBands;
        for (int j = 0; j < kLongitudeBands; ++j) {
            const double lon0 = 2 * pi * j / kLongitudeBands;
            const double lon1 = 2 * pi * (j + 1) / kLongitudeBands;
            // Each facet is culled and coloured by its centre point alone.
            const Vec3 centre = surfacePoint((lat0 + lat1) / 2, (lon0 + lon1) / 2);
            const Vec3 normal = surfaceNormal(centre);
            // A convex surface needs no sorting: drawing only the facets
            // turned towards the viewer hides the rest.
            if (camera.facesAway(normal)) {
                continue;
            }
            // A Lambert term taken in view space. Negative values clamp to 0, leaving such facets
            // at shade's base brightness.
            const double diffuse = std::max(0.0, dot(camera.view(normal), light));
            painter.setBrush(shade(centre.z, diffuse));
            painter.drawPolygon(projected(camera, {surfacePoint(lat0, lon0), surfacePoint(lat0, lon1),
                                                   surfacePoint(lat1, lon1), surfacePoint(lat1, lon0)}));
        }
    }
}

// Front edges of the box, the three axes' ticks with their numbers, and the axis names.
void drawFrontAndTicks(QPainter& painter, const Camera& camera)
{
    // The near faces are drawn with no brush and a dashed pen, after the ellipsoid, so their edges
    // cross it without hiding it.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(90, 100, 130, 160), 1.0, Qt::DashLine));
    for (const BoxFace& face : boxFaces()) {
        if (!camera.facesAway(face.normal)) {
            painter.drawPolygon(projected(camera, face.corners));
        }
    }
    painter.setFont(ui::makeFont(ui::FontFace::SimSun, 9));
    painter.setPen(QColor(40, 40, 60));
    // Draws a short stroke from the tick point along the offset. Its number is centred in a 40 ×
    // 16 box starting just above the stroke's outer end.
    const auto tick = [&](const Vec3& at, const Vec3& offset, int value) {
        const QPointF p = camera.project(at);
        const QPointF q = camera.project({at.x + offset.x, at.y + offset.y, at.z + offset.z});
        painter.drawLine(p, q);
        painter.drawText(QRectF(q.x() - 20, q.y() - 2, 40, 16), Qt::AlignCenter, formatInteger(value));
    };
    const double X = kBoxHalf.x;
    const double Y = kBoxHalf.y;
    const double Z = kBoxHalf.z;
    // x ticks go at even values only, along the front-bottom edge (y = −Y, z = −Z). y ticks follow
    // along the x = X edge, and z ticks up the corner at (−X, −Y).
    for (int v = -4; v <= 4; v += 2) {
        tick({static_cast<double>(v), -Y, -Z}, {0, -0.35, 0}, v);
    }
    for (int v = -3; v <= 3; ++v) {
        tick({X, static_cast<double>(v), -Z}, {0.35, 0, 0}, v);
    }
    for (int v = -2; v <= 2; ++v) {
        tick({-X, -Y, static_cast<double>(v)}, {-0.3, -0.3, 0}, v);
    }
    painter.setFont(ui::makeFont(ui::FontFace::SimSun, 12, true));
    // Each axis name sits just past the outer end of its row of ticks.
    painter.drawText(camera.project({0, -Y - 1.3, -Z}), QStringLiteral("x"));
    painter.drawText(camera.project({X + 1.2, 0, -Z}), QStringLiteral("y"));
    painter.drawText(camera.project({-X - 0.6, -Y - 0.6, 0}), QStringLiteral("z"));
}

// The title sits 24 units from the top, the equation at 64, and the hint 18 units above the bottom
// edge.
void drawCaptions(QPainter& painter, const QRect& area)
{
    painter.setPen(QColor(70, 20, 90));
    painter.setFont(ui::makeFont(ui::FontFace::MicrosoftYaHei, 18, true));
    painter.drawText(area.adjusted(0, 24, 0, 0), Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("墨岚数学工具 · 空间直角坐标系"));
    painter.setFont(ui::makeFont(ui::FontFace::MicrosoftYaHei, 11));
    painter.drawText(area.adjusted(0, 64, 0, 0), Qt::AlignHCenter | Qt::AlignTop,
                     QStringLiteral("椭球面 x²/a² + y²/b² + z²/c² = 1"));
    painter.setFont(ui::makeFont(ui::FontFace::SimSun, 10.5));
    painter.drawText(area.adjusted(0, 0, 0, -18), Qt::AlignHCenter | Qt::AlignBottom,
                     QStringLiteral("单击图片返回函数图像；椭球的表面积可用“椭球表面积计算”求得"));
}

}  // namespace

EllipsoidPicture::EllipsoidPicture(QWidget* parent) : QWidget(parent)
{
    setAccessibleName(QStringLiteral("空间直角坐标系中的椭球"));
    // Strong focus lets a click or Tab give the picture the keyboard, which keyPressEvent needs.
    setFocusPolicy(Qt::StrongFocus);
}

void EllipsoidPicture::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Drawn at the size the layout gives it and scaled with its window, so
    // that its captions keep their size relative to the picture.
    const double scale = ui::windowScale(this);
    painter.scale(scale, scale);
    // Everything is drawn in logical units. For example, an 800-pixel width at scale 1.25 gives a
    // 640-unit area.
    const QRect area(0, 0, static_cast<int>(std::lround(width() / scale)), static_cast<int>(std::lround(height() / scale)));
    QLinearGradient sky(0, 0, 0, area.height());
    sky.setColorAt(0.0, QColor(255, 236, 255));
    sky.setColorAt(1.0, QColor(236, 222, 250));
    painter.fillRect(area, sky);
    // The centre sits slightly below the middle. The scale gives one model unit a pixel size equal
    // to the smaller side divided by 11, so a 640 × 600 area gets about 54.5 per unit.
    const Camera camera(QPointF(area.width() / 2.0, area.height() * 0.55), std::min(area.width(), area.height()) / 11.0);
    drawBackPanes(painter, camera);
    drawEllipsoid(painter, camera);
    drawFrontAndTicks(painter, camera);
    drawCaptions(painter, area);
}

// The four closing keys are consumed and emit the signal. Any other key goes to QWidget's own
// handling.
void EllipsoidPicture::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Escape:
        emit closeKeyPressed();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

}  // namespace molan::grapher
