/*
 * Chooses the per-platform path of the results file and appends one record per call: the value
 * formatted by formatNumberLed, a blank and CR LF, all as Latin-1, then the optional exact line as
 * UTF-8.
 */
#include "ResultFile.h"

#include "base/NumberText.h"

#include <QDir>
#include <QFile>

namespace molan::equations {

QString resultFilePath()
{
#ifdef Q_OS_WIN
    return QStringLiteral("c:\\result.txt");
#else
    return QDir(QDir::homePath()).filePath(QStringLiteral("result.txt"));
#endif
}

bool appendResultLine(const QString& path, double determinant, const QString& exactLine)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        return false;
    }
    const QByteArray line = (formatNumberLed(determinant) + QStringLiteral(" \r\n")).toLatin1() + exactLine.toUtf8();
    const bool written = file.write(line) == line.size();
    // Flushes even after a short write, and reports failure if either the byte count fell short or
    // the flush failed.
    return file.flush() && written;
}

}  // namespace molan::equations
