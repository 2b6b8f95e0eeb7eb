// One offscreen QApplication for every test of a program. A real dialog that
// opens during a test fails it and is dismissed, so no test can block on one.

#include <QApplication>
#include <QDialog>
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
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    RealDialogGuard guard;
    app.installEventFilter(&guard);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
