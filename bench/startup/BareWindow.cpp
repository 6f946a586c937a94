// The yardstick for start-up: a bare Qt window with one label.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("Tavorin")));
    window.resize(984, 442);
    window.show();
    return app.exec();
}
