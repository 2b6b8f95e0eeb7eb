#include "AppWiring.h"
#include "ui/QtDialogs.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// Qt's own Chinese strings, so standard buttons read 确定 and 取消.
void installChineseTranslations(QApplication& app, QTranslator& translator)
{
    const QString directory = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (translator.load(QStringLiteral("qtbase_zh_CN"), directory)) {
        QApplication::installTranslator(&translator);
    }
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    Q_UNUSED(app);
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Where QSettings keeps the few choices that outlast a run (~/.config/molan/molan.conf).
    QApplication::setOrganizationName(QStringLiteral("molan"));
    QApplication::setApplicationName(QStringLiteral("molan"));
    // No display name: Qt would append it to every caption.
    // Closing the last window on screen ends the run; the registry decides that.
    QApplication::setQuitOnLastWindowClosed(false);
    QTranslator translator;
    installChineseTranslations(app, translator);

    molan::ui::QtDialogs dialogs;
    molan::ProgramState state;
    molan::WindowRegistry registry([] { QApplication::exit(0); });
    molan::wireWindows(registry, state, dialogs);
    registry.showWindow(molan::WindowKind::Calculator);
    return QApplication::exec();
}
