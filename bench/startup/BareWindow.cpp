// The yardstick for start-up: a bare Qt window with one label; with
// --korean the label is Korean, so the window loads a Korean face as ours does.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    const bool korean = argc > 1 && QByteArray(argv[1]) == "--korean";
    window.setCentralWidget(new QLabel(korean ? QStringLiteral("타보린") : QStringLiteral("Tavorin")));
    window.resize(984, 442);
    window.show();
    return app.exec();
}
