// A stand-in for another program: one window with a text field, a known
// WM_CLASS and title, that reports on standard output what it receives.
//   tavorin_test_target CLASS TITLE [--refuse-focus]
// Prints "READY <window id>" once shown and "TEXT <percent-encoded UTF-8>"
// after every change of its text. Reads "CLEAR" and "QUIT" on standard input.
// With --refuse-focus the window asks the window manager never to focus it.
#include <QApplication>
#include <QPlainTextEdit>
#include <QSocketNotifier>
#include <QTimer>
#include <QUrl>

#include <cstdio>
#include <unistd.h>

namespace {

void Say(const QByteArray& line)
{
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s CLASS TITLE\n", argv[0]);
        return 2;
    }
    // WM_CLASS: the instance from RESOURCE_NAME, the class from the application name.
    qputenv("RESOURCE_NAME", QByteArray(argv[1]).toLower());
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLocal8Bit(argv[1]));

    QPlainTextEdit field;
    field.setWindowTitle(QString::fromUtf8(argv[2]));
    field.resize(400, 200);
    if (argc > 3 && QByteArray(argv[3]) == "--refuse-focus") field.setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    QObject::connect(&field, &QPlainTextEdit::textChanged,
                     [&] { Say("TEXT " + QUrl::toPercentEncoding(field.toPlainText())); });

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[256];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            QApplication::quit();  // the test has gone
            return;
        }
        const QByteArray commands(buffer, static_cast<int>(n));
        if (commands.contains("CLEAR")) field.clear();
        if (commands.contains("QUIT")) QApplication::quit();
    });

    field.show();
    field.setFocus();
    QTimer::singleShot(0, [&] { Say("READY " + QByteArray::number(field.winId())); });
    return app.exec();
}
