#pragma once
// Shared by the fuzz targets: an offscreen application for window targets,
// turning fuzz bytes into texts, and the check that nothing shown reads
// "inf" or "nan".

#include <QString>

#include <cstddef>
#include <cstdint>

namespace molan::fuzz {

// Creates the offscreen QApplication once; window targets call it first.
void ensureApplication();

// Bytes as UTF-8 text (invalid sequences become replacement characters).
QString textFrom(const std::uint8_t* data, std::size_t size);

// True when the text itself holds "inf" or "nan": passing such input
// through unchanged is not a finding.
bool mentionsNonFinite(const QString& text);

// Aborts (a finding) when a text the user would see holds "inf" or "nan".
void checkShown(const QString& shownText, const char* where);

// Reads small pieces off the input in order.
class ByteReader {
public:
    ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool empty() const { return position_ >= size_; }
    std::uint8_t byte();
    double number();                    // eight bytes as a double, any bit pattern
    QString text(std::size_t maxBytes); // a length byte, then that many bytes
    QString rest();

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t position_ = 0;
};

}  // namespace molan::fuzz
