#include "app/TfrmTavorin.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/DataFile.h"
#include "app/MainMenu.h"
#include "app/StatusBar.h"
#include "app/TfrmSobreTavorin.h"
#include "app/seams/Services.h"
#include "directinput/Delivery.h"
#include "directinput/DirectInputController.h"
#include "directinput/DirectInputPage.h"
#include "hangul/PronunciationPage.h"
#include "portuguese/AccentBar.h"
#include "portuguese/EditorPage.h"
#include "snippets/PalettePage.h"
#include "snippets/StorageBox.h"
#include "util/TextCodec.h"

namespace {

const QString kPageHints[4] = {
    QStringLiteral("모음 (앞)뒤에 악센트 기호를 쓰면, 자동으로 악센트 모음으로 바뀝니다.  보기) c,a~o ☞ ção  /  'a  ☞ à"),
    QStringLiteral("한글을 입력하면 브라질어로 발음 기호를 만들어 줍니다."),
    QStringLiteral("특수문자, 이모티콘을 쉽게 복사하세요. 상자 안의 내용은 더블클릭하여 복사합니다."),
    QStringLiteral("문자, 텍스트, 발음, 보관함의 내용을 선택한 어플리케이션으로 바로 붙여 넣습니다."),
};

const char* const kFontNames[8] = {"Arial", "Tahoma", "Verdana", "Times New Roman", "Segoe UI", "Courier New", "굴림", "맑은 고딕"};

QString JoinPath(const QString& dir, const char* fileName)
{
#ifdef Q_OS_WIN
    return dir + QLatin1Char('\\') + QString::fromLatin1(fileName);
#else
    return dir + QLatin1Char('/') + QString::fromLatin1(fileName);
#endif
}

}  // namespace

TfrmTavorin::TfrmTavorin(Services& services, const QString& appDir, QWidget* parent)
    : QMainWindow(parent)
    , services_(services)
    , delivery_(new Delivery(state_, services.clipboard, this))
    , context_{state_, services, *delivery_}
{
    BuildWindow();
    FormCreate(appDir);
    about_ = new TfrmSobreTavorin(this);
    about_->hide();
}

TfrmTavorin::~TfrmTavorin() = default;

void TfrmTavorin::BuildWindow()
{
    setObjectName(QStringLiteral("frmTavorin"));
    setWindowTitle(QStringLiteral("Tavorin V5.0 - 포르투갈어 입력 도우미"));
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPixelSize(12);
    setFont(tahoma);
    resize(984, 442);
    setMinimumSize(1000, 480);

    panelLeft_ = new AccentBar(context_, this);
    panelRight_ = new StorageBox(context_, this);

    pageControl_ = new QTabWidget(this);
    pageControl_->setObjectName(QStringLiteral("PageControl1"));
    editorPage_ = new EditorPage(context_, pageControl_);
    pronunciationPage_ = new PronunciationPage(context_, pageControl_);
    palettePage_ = new PalettePage(context_, pageControl_);
    directInputPage_ = new DirectInputPage(context_, pageControl_);
    pageControl_->addTab(editorPage_, QStringLiteral("포르투갈어 쓰기"));
    pageControl_->addTab(pronunciationPage_, QStringLiteral("한글 발음"));
    pageControl_->addTab(palettePage_, QStringLiteral("특수문자"));
    pageControl_->addTab(directInputPage_, QStringLiteral("외부 프로그램으로 바로 넣기"));
    connect(pageControl_, &QTabWidget::currentChanged, this, &TfrmTavorin::PageControl1Change);

    label1_ = new QLabel(QStringLiteral("© Tavorin"), this);
    label1_->setObjectName(QStringLiteral("Label1"));
    lbKestrune_ = new QLabel(QStringLiteral("Kestrune"), this);
    lbKestrune_->setObjectName(QStringLiteral("lbKestrune"));
    lbKestrune_->setCursor(Qt::PointingHandCursor);

    cbFonts_ = new QComboBox(this);
    cbFonts_->setObjectName(QStringLiteral("cbFonts"));
    for (const char* name : kFontNames) cbFonts_->addItem(QString::fromUtf8(name));
    cbFonts_->setCurrentIndex(4);
    upDown1_ = new QSpinBox(this);
    upDown1_->setObjectName(QStringLiteral("UpDown1"));
    upDown1_->setRange(7, 100);
    upDown1_->setValue(9);
    // The spinner's text is only a display; it changes through the arrows.
    upDown1_->findChild<QLineEdit*>()->setObjectName(QStringLiteral("edFontSize"));
    upDown1_->findChild<QLineEdit*>()->setReadOnly(true);
    ckbFontBold_ = new QCheckBox(QStringLiteral("진하게"), this);
    ckbFontBold_->setObjectName(QStringLiteral("ckbFontBold"));

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(label1_);
    bottom->addWidget(lbKestrune_);
    bottom->addStretch();
    bottom->addWidget(cbFonts_);
    bottom->addWidget(upDown1_);
    bottom->addWidget(ckbFontBold_);

    auto* centre = new QVBoxLayout;
    centre->setContentsMargins(0, 0, 0, 0);
    centre->addWidget(pageControl_, 1);
    centre->addLayout(bottom);

    auto* central = new QWidget(this);
    auto* row = new QHBoxLayout(central);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(panelLeft_);
    row->addLayout(centre, 1);
    row->addWidget(panelRight_);
    setCentralWidget(central);

    statusBar_ = new StatusBar(this);
    setStatusBar(statusBar_);

    pmMain_ = new MainMenu(this);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) { pmMain_->popup(mapToGlobal(at)); });
    panelLeft_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(panelLeft_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { pmMain_->popup(panelLeft_->mapToGlobal(at)); });
    connect(pmMain_->Item("N100"), &QAction::triggered, this, &TfrmTavorin::N100Click);
    WireDirectInput();
}

void TfrmTavorin::WireDirectInput()
{
    delivery_->SetTarget(services_.windowSystem, &services_.messages,
                         [this] { return directInputPage_->TargetAppTitle(); });

    DirectInputController::WindowParts parts;
    parts.window = this;
    parts.panelLeft = panelLeft_;
    parts.panelRight = panelRight_;
    parts.pageControl = pageControl_;
    parts.pmDirectInputMode = pmMain_->Item("pmDirectInputMode");
    parts.pmShowOnlyLeftAcentos = pmMain_->Item("pmShowOnlyLeftAcentos");
    parts.pageControl1Change = [this] { PageControl1Change(); };
    parts.showEnterSide = [this](bool visible) { panelLeft_->SetDirectInputControlsVisible(visible); };
    parts.showDeliveryItems = {
        [this](bool visible) { panelRight_->SetDirectInputControlsVisible(visible); },
        [this](bool visible) { editorPage_->SetDirectInputControlsVisible(visible); },
        [this](bool visible) { pronunciationPage_->SetDirectInputControlsVisible(visible); },
    };
    directInput_ = new DirectInputController(context_, *directInputPage_, std::move(parts), this);
    directInput_->setObjectName(QStringLiteral("DirectInput"));
    directInput_->SetEditor({[this] { return editorPage_->Memo1()->toPlainText(); }, nullptr});
}

void TfrmTavorin::FormCreate(const QString& appDir)
{
    state_.AppDir = appDir;
    state_.SettingsPath = JoinPath(appDir, "tavorin.ini");
    state_.PronunciationPath = JoinPath(appDir, "tavorin_pronunciation.ini");
    state_.AppsPath = JoinPath(appDir, "tavorin_apps.ini");
    state_.MemoPath = JoinPath(appDir, "tavorin_memo.ini");
    state_.AccentBarAtStart = false;
    state_.AccentLetters = {QStringLiteral("à"), QStringLiteral("á"), QStringLiteral("â"), QStringLiteral("ã"),
                            QStringLiteral("é"), QStringLiteral("ê"), QStringLiteral("í"), QStringLiteral("ó"),
                            QStringLiteral("ô"), QStringLiteral("õ"), QStringLiteral("ú"), QStringLiteral("ü"),
                            QStringLiteral("ç"), QStringLiteral("ə"), QStringLiteral("ŭ")};
    panelLeft_->SetDirectInputControlsVisible(false);
    panelRight_->SetDirectInputControlsVisible(false);
    editorPage_->SetDirectInputControlsVisible(false);
    pronunciationPage_->SetDirectInputControlsVisible(false);
    statusBar_->SetPanelText(2, QString());

    hide();
    move(-2100, y());
    LoadSettings();
    pronunciationPage_->LoadPronunciationList();
    directInputPage_->ReloadAppList();
    move(x(), state_.Stored.top);
    move(state_.Stored.left, y());
    panelRight_->LoadStorageBox();
}

void TfrmTavorin::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // The first showing stands for the first activation: it comes exactly once
    // and also where no window manager activates the window.
    if (!activated_) FormActivate();
}

void TfrmTavorin::FormActivate()
{
    if (activated_) return;
    activated_ = true;

    pageControl_->setTabVisible(3, false);
    pageControl_->setCurrentIndex(0);
    state_.DirectInputMode = false;
    show();

    const int fontIndex = state_.Stored.fontIndex;
    cbFonts_->setCurrentIndex(fontIndex >= 0 && fontIndex < cbFonts_->count() ? fontIndex : 4);
    upDown1_->setValue(state_.Stored.fontSize);  // the spinner keeps itself within 7..100
    ckbFontBold_->setChecked(!state_.Stored.fontBold.empty());
    PageControl1Change();
}

void TfrmTavorin::PageControl1Change()
{
    const int index = pageControl_->currentIndex();
    if (index < 0 || index > 3) return;
    if (index == 0) editorPage_->Memo1()->setFocus();
    if (index == 1) pronunciationPage_->edCoreano()->setFocus();
    statusBar_->SetPanelText(1, kPageHints[index]);
}

void TfrmTavorin::closeEvent(QCloseEvent* event)
{
    if (!ending_) FormClose();
    event->accept();
}

void TfrmTavorin::FormClose()
{
    SaveSettings();
    pronunciationPage_->SavePronunciationList();
    panelRight_->SaveStorageBox();
}

void TfrmTavorin::N100Click()
{
    pronunciationPage_->SavePronunciationList();
    SaveSettings();
    panelRight_->SaveStorageBox();
    ending_ = true;
    // exit() rather than quit(): quit() would close the windows and save again.
    QCoreApplication::exit(0);
}

void TfrmTavorin::LoadSettings()
{
    settingsFile_ = std::make_unique<DataFile>(services_.messages, state_.SettingsPath, QStringLiteral("설정"));
    std::string bytes;
    if (settingsFile_->Read(bytes) != DataFile::Load::Read) return;
    ApplySettingsText(services_.legacyDecoder.Decode(bytes), state_.Stored);
    state_.AccentBarAtStart = state_.Stored.accentBar;
}

void TfrmTavorin::SaveSettings()
{
    if (settingsFile_->LoadFailed()) return;
    StoredSettings live;
    live.fontIndex = cbFonts_->currentIndex();
    live.fontSize = upDown1_->value();
    if (ckbFontBold_->isChecked()) live.fontBold.push_back(u'B');
    const QRect frame = isMinimized() ? normalGeometry() : frameGeometry();
    live.top = frame.top();
    live.left = frame.left();
    live.accentBar = pmMain_->Item("pmShowOnlyLeftAcentos")->isChecked();
    // Only ASCII is ever written, so every code page reads it back the same.
    settingsFile_->Write(codec::EncodeUtf8(SettingsText(live)));
}
