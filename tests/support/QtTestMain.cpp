// One offscreen QApplication for every test of a program. A real dialog that
// opens during a test fails it and is dismissed, so no test can block on one.

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QEvent>

#include <gtest/gtest.h>

// Leaks inside the system's font lookup are not ours; LeakSanitizer still
// reports every other leak.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace {

class RealDialogGuard final : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto* dialog = qobject_cast<QDialog*>(watched)) {
                ADD_FAILURE() << "a real dialog opened: " << dialog->windowTitle().toStdString();
                QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

int main(int argc, char* argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Settings a test writes stay in a folder of its own, never the user's.
    const QString configHome =
        QDir::tempPath() + QStringLiteral("/molan-test-config-") + QString::number(QCoreApplication::applicationPid());
    qputenv("XDG_CONFIG_HOME", configHome.toUtf8());
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("molan-test"));
    QApplication::setApplicationName(QStringLiteral("molan-test"));
    QApplication::setQuitOnLastWindowClosed(false);
    RealDialogGuard guard;
    app.installEventFilter(&guard);
    ::testing::InitGoogleTest(&argc, argv);
    const int failed = RUN_ALL_TESTS();
    QDir(configHome).removeRecursively();
    return failed;
}
