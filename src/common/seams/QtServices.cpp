#include "common/seams/QtServices.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QScreen>

#include <cstdio>
#include <functional>
#include <memory>
#include <utility>

#include "platform/LegacyDecoders.h"
#include "platform/Shell.h"
#include "platform/SystemWindowSystem.h"
#include "platform/WindowSystem.h"

namespace {

class QtMessages final : public MessageService {
public:
    QPointer<QWidget> parent;
    bool unattended = false;

    void Information(const QString& text) override
    {
        if (unattended) return ToStandardError(text);
        QMessageBox::information(parent, QStringLiteral("Tavorin"), text, QMessageBox::Ok);
    }
    bool Question(const QString& text) override
    {
        if (unattended) return false;
        QMessageBox box(QMessageBox::Warning, QStringLiteral("확인"), text, QMessageBox::Yes | QMessageBox::No, parent);
        return box.exec() == QMessageBox::Yes;
    }
    void Error(const QString& text) override
    {
        if (unattended) return ToStandardError(text);
        QMessageBox::critical(parent, QStringLiteral("Tavorin"), text, QMessageBox::Ok);
    }

private:
    static void ToStandardError(QString text)
    {
        text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        std::fprintf(stderr, "Tavorin: %s\n", text.toLocal8Bit().constData());
        std::fflush(stderr);
    }
};

class QtInputBox final : public InputBoxService {
public:
    QPointer<QWidget> parent;

    QString Ask(const QString& title, const QString& prompt, const QString& defaultText) override
    {
        bool ok = false;
        const QString text = QInputDialog::getText(parent, title, prompt, QLineEdit::Normal, defaultText, &ok);
        return ok ? text : defaultText;
    }
};

class QtFileDialogs final : public FileDialogService {
public:
    QPointer<QWidget> parent;

    QString OpenFileName(const QString& filter) override
    {
        return Remembered(
            QFileDialog::getOpenFileName(parent, QString(), lastFolder_, filter, nullptr, QFileDialog::ReadOnly));
    }
    QString SaveFileName(const QString& filter) override
    {
        return Remembered(QFileDialog::getSaveFileName(parent, QString(), lastFolder_, filter));
    }

private:
    // The next dialog opens in the folder the user last chose a file in.
    QString Remembered(const QString& chosen)
    {
        if (!chosen.isEmpty()) lastFolder_ = QFileInfo(chosen).absolutePath();
        return chosen;
    }

    QString lastFolder_;
};

// Text made only when a program asks for it: on X11 the owner answers each
// request, on Windows the data object renders on demand. The clipboard and
// the selection share one rendering.
class LazyTextMimeData final : public QMimeData {
public:
    using Render = std::function<std::u16string()>;
    struct Shared {
        Render render;
        QString text;
    };
    explicit LazyTextMimeData(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {}

    QStringList formats() const override { return {QStringLiteral("text/plain")}; }
    bool hasFormat(const QString& mimeType) const override { return mimeType == QLatin1String("text/plain"); }

protected:
    QVariant retrieveData(const QString& mimeType, QMetaType) const override
    {
        if (mimeType != QLatin1String("text/plain")) return {};
        if (shared_->render) {
            shared_->text = QString::fromStdU16String(shared_->render());
            shared_->render = nullptr;
        }
        return shared_->text;
    }

private:
    std::shared_ptr<Shared> shared_;
};

class QtClipboard final : public Clipboard {
public:
    bool HasText() const override
    {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        return data && data->hasText();
    }
    std::u16string Text() const override { return QGuiApplication::clipboard()->text().toStdU16String(); }
    void SetText(const std::u16string& text) override
    {
        QClipboard* board = QGuiApplication::clipboard();
        board->setText(QString::fromStdU16String(text));
        // xterm and urxvt paste the selection with Shift+Insert.
        if (board->supportsSelection()) board->setText(QString::fromStdU16String(text), QClipboard::Selection);
    }
    void OfferText(std::function<std::u16string()> render) override
    {
        auto shared = std::make_shared<LazyTextMimeData::Shared>(LazyTextMimeData::Shared{std::move(render), {}});
        QClipboard* board = QGuiApplication::clipboard();
        board->setMimeData(new LazyTextMimeData(shared));
        if (board->supportsSelection()) board->setMimeData(new LazyTextMimeData(shared), QClipboard::Selection);
    }
};

class QtScreen final : public ScreenService {
public:
    QRect PrimaryScreenGeometry() const override
    {
        const QScreen* screen = QGuiApplication::primaryScreen();
        return screen ? screen->geometry() : QRect();
    }
};

class DesktopShell final : public ShellService {
public:
    bool Open(const QString& target, const QString& parameters) override
    {
        return platform::OpenWithShell(target.toStdU16String(), parameters.toStdU16String());
    }
};

}  // namespace

struct QtServices::Impl {
    QtMessages messages;
    QtInputBox inputBox;
    QtFileDialogs fileDialogs;
    QtClipboard clipboard;
    QtScreen screen;
    DesktopShell shell;
    std::unique_ptr<LegacyTextDecoder> legacyDecoder = MakeSystemLegacyDecoder();
    std::unique_ptr<WindowSystem> windowSystem = MakeSystemWindowSystem();
};

QtServices::QtServices()
    : impl_(std::make_unique<Impl>())
    , services_(std::make_unique<Services>(Services{impl_->messages, impl_->inputBox, impl_->fileDialogs,
                                                    impl_->clipboard, impl_->screen, impl_->shell,
                                                    *impl_->legacyDecoder, *impl_->windowSystem}))
{}

QtServices::~QtServices() = default;

void QtServices::SetUnattended()
{
    impl_->messages.unattended = true;
}

void QtServices::SetDialogParent(QWidget* parent)
{
    impl_->messages.parent = parent;
    impl_->inputBox.parent = parent;
    impl_->fileDialogs.parent = parent;
}
