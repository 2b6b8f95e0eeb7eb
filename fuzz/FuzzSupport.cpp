/*
 * Gives the fuzz targets one offscreen QApplication, a UTF-8 view of the raw bytes, and a check
 * that aborts on any shown "inf" or "nan". ByteReader walks the input from front to back and never
 * reads past its end: when the bytes run out it yields zeros and shorter texts.
 */
#include "FuzzSupport.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace molan::fuzz {

void ensureApplication()
{
    // The lambda runs only on the first call. The platform variable is set before the application
    // is constructed, and argc and argv are static because QApplication keeps references to them.
    static QApplication* application = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "molan-fuzz";
        static char* argv[] = {name, nullptr};
        auto* created = new QApplication(argc, argv);
        QApplication::setQuitOnLastWindowClosed(false);
        return created;
    }();
    (void)application;
}

QString textFrom(const std::uint8_t* data, std::size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

bool mentionsNonFinite(const QString& text)
{
    return text.contains(QStringLiteral("inf"), Qt::CaseInsensitive) ||
           text.contains(QStringLiteral("nan"), Qt::CaseInsensitive);
}

void checkShown(const QString& shownText, const char* where)
{
    if (mentionsNonFinite(shownText)) {
        std::fprintf(stderr, "%s shows a non-finite value: %s\n", where, shownText.toUtf8().constData());
        std::abort();
    }
}

// Past the end it yields 0, so short input reads as zeros.
std::uint8_t ByteReader::byte() { return empty() ? 0 : data_[position_++]; }

double ByteReader::number()
{
    // Zero-filled first. For example, with 3 bytes left, the last five bytes of the double stay
    // zero.
    std::uint8_t bytes[sizeof(double)] = {};
    for (auto& b : bytes) {
        b = byte();
    }
    double value = 0;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

QString ByteReader::text(std::size_t maxBytes)
{
    // The braced list evaluates byte() first, so the length byte is consumed before the remainder
    // is measured. For example, length byte 40, cap 32 and 10 bytes left give 10.
    const std::size_t wanted = std::min<std::size_t>({byte(), maxBytes, size_ - std::min(position_, size_)});
    const QString result = textFrom(data_ + position_, wanted);
    position_ += wanted;
    return result;
}

QString ByteReader::rest()
{
    // The min keeps this at zero rather than wrapping once the position has reached the end.
    const std::size_t left = size_ - std::min(position_, size_);
    const QString result = textFrom(data_ + position_, left);
    position_ = size_;
    return result;
}

}  // namespace molan::fuzz
