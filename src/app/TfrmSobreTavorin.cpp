#include "app/TfrmSobreTavorin.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmSobreTavorin::TfrmSobreTavorin(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmSobreTavorin"));
    setWindowTitle(QStringLiteral("Tavorin [타보린]에 대하여"));
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPixelSize(12);
    setFont(tahoma);
    setFixedSize(394, 368);

    auto* name = new QLabel(QStringLiteral("Tavorin"), this);
    name->setObjectName(QStringLiteral("Label1"));
    QFont nameFont(QStringLiteral("Tahoma"));
    nameFont.setPixelSize(27);
    nameFont.setBold(true);
    name->setFont(nameFont);

    lbVersion_ = new QLabel(QStringLiteral("Version"), this);
    lbVersion_->setObjectName(QStringLiteral("lbVersion"));
    QFont versionFont(QStringLiteral("Tahoma"));
    versionFont.setPixelSize(15);
    lbVersion_->setFont(versionFont);

    auto* owner = new QLabel(QStringLiteral("© 2008–2026 Tavorin. All rights reserved."), this);
    owner->setObjectName(QStringLiteral("Label3"));
    auto* family = new QLabel(QStringLiteral("이 프로그램은 <Ambro 프로젝트>의 구성 요소입니다."), this);
    family->setObjectName(QStringLiteral("Label4"));
    family->setTextFormat(Qt::PlainText);

    auto* history = new QPlainTextEdit(this);
    history->setObjectName(QStringLiteral("Memo1"));
    history->setReadOnly(true);
    history->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto* ok = new QPushButton(QStringLiteral("확인"), this);
    ok->setObjectName(QStringLiteral("Button1"));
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
