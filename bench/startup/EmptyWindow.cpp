// The yardstick for start-up: an empty Qt Widgets window with the
// calculator's client size (6750 × 11595 twips at 15 twips a pixel).
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("startup-empty-window"));
    window.setFixedSize(450, 773);
    window.show();
    return QApplication::exec();
}
