#include "app/TfrmSobreTavorin.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/ReleaseHistory.h"

namespace {

QFont Tahoma(int pixelSize, bool bold = false)
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QLabel* PlainLabel(const QString& text, const char* name, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace

TfrmSobreTavorin::TfrmSobreTavorin(QWidget* parent)
    // A fixed border and a title bar without any buttons.
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmSobreTavorin"));
    setWindowTitle(QStringLiteral("Tavorin [타보린]에 대하여"));
    setFont(Tahoma(12));
    setFixedSize(394, 368);

    auto* name = PlainLabel(QStringLiteral("Tavorin"), "Label1", this);
    name->setFont(Tahoma(27, true));
    lbVersion_ = PlainLabel(QStringLiteral("Version"), "lbVersion", this);
    lbVersion_->setFont(Tahoma(15));

    auto* owner =
        PlainLabel(QStringLiteral("Kestrune · 2009, 2011, 2013, 2015\nCopyright © Kestrune. All rights reserved."),
                   "Label3", this);
    auto* family = PlainLabel(QStringLiteral("이 프로그램은 <Ambro 프로젝트>의 구성 요소입니다."), "Label4", this);

    auto* history = new QPlainTextEdit(ReleaseHistory(), this);
    history->setObjectName(QStringLiteral("Memo1"));
    history->setReadOnly(true);
    history->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto* ok = new QPushButton(QStringLiteral("확인"), this);
    ok->setObjectName(QStringLiteral("Button1"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &TfrmSobreTavorin::Button1Click);

    auto* title = new QHBoxLayout;
    title->addWidget(name);
    title->addWidget(lbVersion_, 0, Qt::AlignBottom);
    title->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(title);
    layout->addWidget(owner);
    layout->addWidget(family);
    layout->addWidget(history, 1);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
}

bool TfrmSobreTavorin::event(QEvent* event)
{
    // Each showing counts as an activation, also where no window manager
    // activates the window.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show) FormActivate();
    return QDialog::event(event);
}

void TfrmSobreTavorin::FormActivate()
{
    lbVersion_->setText(QStringLiteral("V") + aboutVersionText_);
}

void TfrmSobreTavorin::Button1Click()
{
    accept();
}
