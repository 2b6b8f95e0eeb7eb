#pragma once
// Reading lines of pixels of a canvas image.

#include <QImage>
#include <QPoint>

#include <vector>

namespace molan::test {

// Indices along the walk from `start` in steps of `step` (to the image's
// edge) of the pixels that hold the colour.
inline std::vector<int> pixelsOf(const QImage& image, QPoint start, QPoint step, QRgb colour)
{
    std::vector<int> found;
    int index = 0;
    for (QPoint p = start; image.valid(p); p += step, ++index) {
        if (image.pixel(p) == colour) {
            found.push_back(index);
        }
    }
    return found;
}

// Rows of the column, and columns of the row, in the colour.
inline std::vector<int> rowsOf(const QImage& image, int column, QRgb colour)
{
    return pixelsOf(image, {column, 0}, {0, 1}, colour);
}
inline std::vector<int> columnsOf(const QImage& image, int row, QRgb colour)
{
    return pixelsOf(image, {0, row}, {1, 0}, colour);
}

}  // namespace molan::test
