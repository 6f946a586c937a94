#pragma once

// Runs the test target program and follows what it reports. Every wait keeps
// our event loop running: the target fetches the clipboard from this process.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <functional>

#include "platform/WindowSystem.h"

// Runs the event loop until `done` holds or `ms` pass; returns `done`'s last value.
inline bool SpinUntil(const std::function<bool()>& done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    QTimer tick;
    tick.start(2);
    while (!done()) {
        if (clock.hasExpired(ms)) return done();
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

class TargetProcess {
public:
    TargetProcess(QString className, QString title, QStringList more = {})
        : className_(std::move(className))
        , title_(std::move(title))
        , more_(std::move(more))
    {
        QObject::connect(&process_, &QProcess::readyReadStandardOutput, [this] { ReadReports(); });
    }
    ~TargetProcess()
    {
        if (process_.state() == QProcess::NotRunning) return;
        process_.write("QUIT\n");
        if (!process_.waitForFinished(2000)) process_.kill();
        process_.waitForFinished(1000);
    }
    TargetProcess(const TargetProcess&) = delete;
    TargetProcess& operator=(const TargetProcess&) = delete;

    // Starts the program and waits until its window is shown and known to `windows`.
    bool Start(WindowSystem& windows)
    {
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(QStringLiteral(TAVORIN_TEST_TARGET), QStringList{className_, title_} + more_);
        if (!SpinUntil([this] { return window_ != kNoWindow; }, 10000)) return false;
        // The window manager lists it once it has taken it on.
        return SpinUntil([&] { return Listed(windows); }, 5000);
    }

    WindowHandle Window() const { return window_; }
    const QString& Text() const { return text_; }
    int Reports() const { return reports_; }

    bool WaitForText(const QString& expected, int ms = 5000)
    {
        return SpinUntil([&] { return text_ == expected; }, ms);
    }
    void Clear()
    {
        process_.write("CLEAR\n");
        WaitForText(QString());
    }

private:
    bool Listed(WindowSystem& windows) const
    {
        for (WindowHandle w = windows.TopWindow(); w != kNoWindow; w = windows.NextWindow(w)) {
            if (w == window_) return true;
        }
        return false;
    }

    void ReadReports()
    {
        while (process_.canReadLine()) {
            const QByteArray line = process_.readLine().trimmed();
            if (line.startsWith("READY ")) window_ = line.mid(6).toULongLong();
            if (line.startsWith("TEXT")) {
                text_ = QUrl::fromPercentEncoding(line.mid(5));
                ++reports_;
            }
        }
    }

    QString className_;
    QString title_;
    QStringList more_;
    QProcess process_;
    WindowHandle window_ = kNoWindow;
    QString text_;
    int reports_ = 0;
};
