#include "app/TfrmTavorin.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "app/AboutCommand.h"
#include "app/AccentBarOnlyMode.h"
#include "app/ClippingBox.h"
#include "app/EnlargedEditor.h"
#include "app/FirstStart.h"
#include "app/FontControls.h"
#include "app/MainMenu.h"
#include "app/MakerLabel.h"
#include "app/OutsideLinks.h"
#include "app/PageCommands.h"
#include "app/PageScrollArea.h"
#include "app/StatusBar.h"
#include "app/TfrmSobreTavorin.h"
#include "app/Transparency.h"
#include "app/WindowPlacement.h"
#include "common/DataFile.h"
#include "common/EditorText.h"
#include "common/MainWindowFacts.h"
#include "common/seams/Services.h"
#include "directinput/DirectInputController.h"
#include "directinput/DirectInputPage.h"
#include "directinput/TargetAppDelivery.h"
#include "hangul/PronunciationPage.h"
#include "portuguese/AccentBar.h"
#include "portuguese/AccentPanel.h"
#include "portuguese/EditorMenu.h"
#include "portuguese/EditorPage.h"
#include "portuguese/MultiColumnMenu.h"
#include "portuguese/PortugueseEditor.h"
#include "snippets/PalettePage.h"
#include "snippets/StorageBox.h"
#include "util/DataFileLimits.h"
#include "util/DataFileText.h"
#include "util/FileIo.h"
#include "util/TextCodec.h"

namespace {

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
    , directInputPage_(new DirectInputPage(state_, services))
    , delivery_(new TargetAppDelivery(state_, services.clipboard, services.windowSystem, services.messages,
                                      *directInputPage_, this))
    , context_{state_, services, *delivery_}
{
    BuildWindow();
    ComposeCommands();
    FormCreate(appDir);
    aboutCommand_ = new AboutCommand([this] { return frmSobreTavorin(); }, services_.screen, this);
    WireCommands();
    WireDirectInput();
    WireAutosave();
}

void TfrmTavorin::WireAutosave()
{
    autosave_ = new QTimer(this);
    autosave_->setSingleShot(true);
    autosave_->setInterval(kAutosaveDelayMs);
    connect(autosave_, &QTimer::timeout, this, [this] { SaveDataFiles(SaveTiming::InBackground); });
    connect(panelRight_, &StorageBox::Changed, this, &TfrmTavorin::ScheduleSave);
    connect(pronunciationPage_, &PronunciationPage::Changed, this, &TfrmTavorin::ScheduleSave);
    connect(fontControls_, &FontControls::Changed, this, &TfrmTavorin::ScheduleSave);
    connect(pmMain_->Parts().pmShowOnlyLeftAcentos, &QAction::toggled, this, &TfrmTavorin::ScheduleSave);
    connect(editorPage_, &EditorPage::DictionarySettingsChanged, this, &TfrmTavorin::ScheduleSave);
}

// Loading and the first showing change nothing that needs saving.
void TfrmTavorin::ScheduleSave()
{
    if (activated_ && !ending_) autosave_->start();
}

void TfrmTavorin::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    // A maximised frame is drawn without borders: only a normal window's
    // frame says where the normal window's edges are.
    if (windowState() == Qt::WindowNoState && isVisible()) normalFrameOffset_ = pos() - geometry().topLeft();
    ScheduleSave();
}

TfrmTavorin::~TfrmTavorin() = default;

TfrmSobreTavorin* TfrmTavorin::frmSobreTavorin()
{
    if (!about_) {
        about_ = new TfrmSobreTavorin(this);
        about_->hide();
    }
    return about_;
}

void TfrmTavorin::BuildWindow()
{
    setObjectName(QStringLiteral("frmTavorin"));
    setWindowTitle(common::WindowTitle());
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPixelSize(12);
    setFont(tahoma);
    resize(984, 442);
    setMinimumSize(common::kFullWidth, 480);

    panelLeft_ = new AccentBar(context_, this);
    panelRight_ = new StorageBox(context_, this);

    pageControl_ = new QTabWidget(this);
    pageControl_->setObjectName(QStringLiteral("PageControl1"));
    editorPage_ = new EditorPage(context_, pageControl_);
    pronunciationPage_ = new PronunciationPage(context_, pageControl_);
    palettePage_ = new PalettePage(context_, pageControl_);
    pageControl_->addTab(new PageScrollArea(editorPage_), QStringLiteral("포르투갈어 쓰기"));
    pageControl_->addTab(new PageScrollArea(pronunciationPage_), QStringLiteral("한글 발음"));
    pageControl_->addTab(new PageScrollArea(palettePage_), QStringLiteral("특수문자"));
    pageControl_->addTab(new PageScrollArea(directInputPage_), QStringLiteral("외부 프로그램으로 바로 넣기"));

    panelBottom_ = new QWidget(this);
    panelBottom_->setObjectName(QStringLiteral("PanelBottom"));
    label1_ = new QLabel(QStringLiteral("Tavorin %1  ©2009-2015").arg(common::ShortVersion()), panelBottom_);
    label1_->setObjectName(QStringLiteral("Label1"));
    lbKestrune_ = new MakerLabel(panelBottom_);
    fontControls_ = new FontControls(
        {editorPage_->Memo1(), panelRight_->ListBoxMemo(), pronunciationPage_->edPronuncia()}, panelBottom_);
    auto* bottom = new QHBoxLayout(panelBottom_);
    bottom->setContentsMargins(4, 0, 4, 0);
    bottom->addWidget(label1_);
    bottom->addWidget(lbKestrune_);
    bottom->addStretch();
    bottom->addWidget(fontControls_);

    bottomBox_ = new ClippingBox(panelBottom_, this);

    auto* centre = new QVBoxLayout;
    centre->setContentsMargins(0, 0, 0, 0);
    centre->addWidget(pageControl_, 1);
    centre->addWidget(bottomBox_);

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
    connect(editorPage_, &EditorPage::FilePanelTextChanged, this,
            [this](const QString& text) { statusBar_->SetPanelText(2, text); });
    // Panel 1 tells what a delivery did; once one works again, the page's hint returns.
    connect(delivery_, &TargetAppDelivery::StatusText, this, [this](const QString& text) {
        statusBar_->SetPanelText(1, text.isEmpty() ? PageCommands::Hint(pageControl_->currentIndex()) : text);
    });
    connect(editorPage_->Editor(), &PortugueseEditor::TypingRefused, this,
            [this](const QString& why) { statusBar_->SetPanelText(1, why); });
    panelLeft_->UseCapitalMode(editorPage_->Capitals());

    pmMain_ = new MainMenu(this);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { pmMain_->popup(mapToGlobal(at)); });
    panelLeft_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(panelLeft_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { pmMain_->popup(panelLeft_->mapToGlobal(at)); });
}

void TfrmTavorin::ComposeCommands()
{
    const MainMenu::MenuParts& menu = pmMain_->Parts();
    auto accentBarOnly = [this] { return accentBarOnly_->IsOn(); };
    placement_ = new WindowPlacement(this, services_.screen, panelLeft_->ckbAlwaysOnTop(), accentBarOnly);
    // The bottom row of labels and font controls has no room beside the bar either.
    accentBarOnly_ = new AccentBarOnlyMode(this, *placement_, menu.pmShowOnlyLeftAcentos, menu.pmDirectInputMode,
                                           {pageControl_, panelRight_, bottomBox_});
    transparency_ = new Transparency(this);
    enlargedEditor_ = new EnlargedEditor(*editorPage_, editorPage_->PopupMenuEditor()->Parts().pmMagfyTextarea, this);
    PageCommands::PageInputs inputs{};
    inputs[common::kEditorPage] = editorPage_->Memo1();
    inputs[common::kPronunciationPage] = pronunciationPage_->edCoreano();
    pageCommands_ = new PageCommands(pageControl_, inputs, statusBar_, accentBarOnly, this);
    links_ = new OutsideLinks(services_.shell, this);
}

void TfrmTavorin::WireCommands()
{
    const MainMenu::MenuParts& menu = pmMain_->Parts();
    connect(menu.N56, &QAction::triggered, placement_, &WindowPlacement::N56Click);
    connect(menu.pmPositionToRight, &QAction::triggered, placement_, &WindowPlacement::pmPositionToRightClick);
    connect(menu.pmPositionToLeft, &QAction::triggered, placement_, &WindowPlacement::pmPositionToLeftClick);
    connect(menu.N69, &QAction::triggered, placement_, &WindowPlacement::N69Click);
    connect(menu.pmShowOnlyLeftAcentos, &QAction::triggered, accentBarOnly_,
            &AccentBarOnlyMode::pmShowOnlyLeftAcentosClick);
    transparency_->AddMark(menu.pmTransparentlyTwo);
    connect(menu.pmTransparentlyTwo, &QAction::triggered, transparency_, &Transparency::pmTransparentlyTwoClick);
    connect(menu.N102, &QAction::triggered, pageCommands_, &PageCommands::N102Click);
    connect(menu.N103, &QAction::triggered, pageCommands_, &PageCommands::N103Click);
    connect(menu.N62, &QAction::triggered, pageCommands_, &PageCommands::N62Click);
    connect(menu.Tavorin1, &QAction::triggered, aboutCommand_, &AboutCommand::Tavorin1Click);
    connect(menu.N111, &QAction::triggered, links_, &OutsideLinks::N111Click);
    connect(menu.pmProjectAmbro, &QAction::triggered, links_, &OutsideLinks::pmProjectAmbroClick);
    connect(menu.N127, &QAction::triggered, links_, &OutsideLinks::N127Click);
    connect(menu.N109, &QAction::triggered, links_, &OutsideLinks::N109Click);
    connect(menu.N100, &QAction::triggered, this, &TfrmTavorin::N100Click);
    connect(lbKestrune_, &MakerLabel::clicked, links_, &OutsideLinks::lbKestruneClick);

    connect(panelLeft_->ckbAlwaysOnTop(), &QCheckBox::toggled, placement_, &WindowPlacement::ckbAlwaysOnTopClick);

    const EditorMenu::MenuParts& editorMenu = editorPage_->PopupMenuEditor()->Parts();
    transparency_->AddMark(editorMenu.pmTransparently);
    connect(editorMenu.pmTransparently, &QAction::triggered, transparency_, &Transparency::pmTransparentlyClick);
    connect(editorMenu.pmMagfyTextarea, &QAction::triggered, enlargedEditor_, &EnlargedEditor::pmMagfyTextareaClick);
    connect(editorMenu.pmMinimize, &QAction::triggered, placement_, &WindowPlacement::pmMinimizeClick);

    // The editor menu's storage-box items.
    panelRight_->SetEditor(editorPage_->Memo1());
    connect(editorMenu.N118, &QAction::triggered, panelRight_, &StorageBox::N118Click);
    connect(editorMenu.N129, &QAction::triggered, panelRight_, &StorageBox::N129Click);
    connect(editorMenu.N121, &QAction::triggered, panelRight_, &StorageBox::N121Click);
}

void TfrmTavorin::WireDirectInput()
{
    DirectInputController::WindowParts parts;
    parts.window = this;
    parts.panelLeft = panelLeft_;
    parts.panelRight = panelRight_;
    parts.pageControl = pageControl_;
    parts.pmDirectInputMode = pmMain_->Parts().pmDirectInputMode;
    parts.pmShowOnlyLeftAcentos = pmMain_->Parts().pmShowOnlyLeftAcentos;
    parts.pageControl1Change = [this] { PageControl1Change(); };
    parts.showEnterSide = [this](bool visible) { panelLeft_->SetDirectInputControlsVisible(visible); };
    parts.showDeliveryItems = {
        [this](bool visible) { panelRight_->SetDirectInputControlsVisible(visible); },
        [this](bool visible) { editorPage_->SetDirectInputControlsVisible(visible); },
        [this](bool visible) { pronunciationPage_->SetDirectInputControlsVisible(visible); },
    };
    directInput_ = new DirectInputController(context_, *directInputPage_, std::move(parts), this);
    directInput_->setObjectName(QStringLiteral("DirectInput"));
    EditorMenu* editorMenu = editorPage_->PopupMenuEditor();
    QAction* editorItem = editorMenu->Parts().pmPasteToOtherAppEditor;
    directInput_->SetEditor({[this] { return EditorText(*editorPage_->Memo1()); }, editorItem});
    connect(editorItem, &QAction::triggered, directInput_, &DirectInputController::pmPasteToOtherAppEditorClick);
    connect(editorMenu, &MultiColumnMenu::aboutToShow, directInput_, &DirectInputController::PopupMenuEditorPopup);

    QAction* memoItem = panelRight_->pmPasteDirectToOtherAppMemo();
    directInput_->SetStorageBox({[this] { return static_cast<int>(panelRight_->Items().size()); },
                                 [this]() -> std::optional<QString> {
                                     if (!panelRight_->HasSelectedItem()) return std::nullopt;
                                     return panelRight_->SelectedItemText();
                                 },
                                 memoItem});
    connect(memoItem, &QAction::triggered, directInput_, &DirectInputController::pmPasteDirectToOtherAppMemoClick);
    connect(panelRight_, &StorageBox::pmMemoPopup, directInput_, &DirectInputController::pmMemoPopup);

    QAction* pronunciationItem = pronunciationPage_->pmDirectInputPronunciation();
    directInput_->SetPronunciationList({[this]() -> std::optional<std::pair<QString, QString>> {
                                            const auto pair = pronunciationPage_->SelectedPair();
                                            if (!pair) return std::nullopt;
                                            return std::make_pair(QString::fromStdU16String(pair->korean),
                                                                  QString::fromStdU16String(pair->pronunciation));
                                        },
                                        pronunciationItem});
    connect(pronunciationItem, &QAction::triggered, directInput_,
            &DirectInputController::pmDirectInputPronunciationClick);
    connect(pronunciationPage_, &PronunciationPage::pmListPronunciasPopup, directInput_,
            &DirectInputController::pmListPronunciasPopup);
    connect(pronunciationPage_, &PronunciationPage::ListViewPronunciationDblClick, directInput_,
            &DirectInputController::ListViewPronunciationDblClick);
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

    CreateDataFilesOnFirstStart({fileio::PathFromUtf16(state_.SettingsPath.toStdU16String()),
                                 fileio::PathFromUtf16(state_.PronunciationPath.toStdU16String()),
                                 fileio::PathFromUtf16(state_.MemoPath.toStdU16String())});

    hide();
    placement_->MoveTo(-2100, y());
    LoadSettings();
    pronunciationPage_->LoadPronunciationList();
    directInputPage_->ReloadAppList();
    placement_->MoveTo(x(), state_.Stored.top);
    placement_->MoveTo(state_.Stored.left, y());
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

    pageControl_->setTabVisible(common::kDirectInputPage, false);
    pageControl_->setCurrentIndex(common::kEditorPage);
    state_.DirectInputMode = false;
    show();
    fontControls_->Restore(state_.Stored);
    PageControl1Change();
    editorPage_->ckbAutoAcentosClick();
    editorPage_->Panel().cmbDictionaryLanguage()->setCurrentIndex(state_.Stored.europeanDictionary ? 1 : 0);
    editorPage_->Panel().ckbAutoRestore()->setChecked(state_.Stored.autoRestore);
    editorPage_->Panel().ckbSpelling()->setChecked(state_.Stored.spelling);
    if (state_.AccentBarAtStart) accentBarOnly_->pmShowOnlyLeftAcentosClick();
}

void TfrmTavorin::PageControl1Change()
{
    pageCommands_->PageControl1Change();
}

void TfrmTavorin::closeEvent(QCloseEvent* event)
{
    if (!ending_) FormClose();
    event->accept();
}

void TfrmTavorin::FormClose()
{
    SaveDataFiles();
}

// Each file is written only when its bytes differ from what it holds.
void TfrmTavorin::SaveDataFiles(SaveTiming timing)
{
    autosave_->stop();
    // The user was told at the start that nothing can be saved.
    if (state_.DataFilesReadOnly) return;
    SaveSettings();
    pronunciationPage_->SavePronunciationList(timing);
    panelRight_->SaveStorageBox(timing);
}

void TfrmTavorin::N100Click()
{
    autosave_->stop();
    if (!state_.DataFilesReadOnly) {
        pronunciationPage_->SavePronunciationList();
        SaveSettings();
        panelRight_->SaveStorageBox();
    }
    ending_ = true;
    // exit() rather than quit(): quit() would close the windows and save again.
    QCoreApplication::exit(0);
}

void TfrmTavorin::LoadSettings()
{
    settingsFile_ = std::make_unique<DataFile>(services_.messages, state_.SettingsPath, QStringLiteral("설정"),
                                               datafile::kMaxSettingsBytes);
    std::string bytes;
    if (settingsFile_->Read(bytes) != DataFile::Load::Read) return;
    std::string error;
    const std::optional<std::u16string> text = codec::DecodeDataFileText(bytes, services_.legacyDecoder, error);
    if (!text) {
        settingsFile_->ReportUnreadable(QString::fromStdString(error));
        return;
    }
    const std::vector<std::u16string> ignored = ApplySettingsText(*text, state_.Stored);
    if (!ignored.empty())
        services_.messages.Information(
            QStringLiteral("설정 파일에서 숫자가 아니거나 너무 큰 값은 쓰지 않았습니다. 프로그램을 "
                           "끝낼 때 지금의 설정으로 다시 저장합니다.\r%1\r%2")
                .arg(state_.SettingsPath, QString::fromStdU16String(IgnoredSettingsLines(ignored))));
    state_.AccentBarAtStart = state_.Stored.accentBar;
}

void TfrmTavorin::SaveSettings()
{
    if (settingsFile_->LoadFailed()) return;
    StoredSettings live;
    live.fontIndex = fontControls_->FontIndex();
    live.fontSize = fontControls_->FontSize();
    if (fontControls_->Bold()) live.fontBold.push_back(u'B');
    // A minimised or maximised window keeps the edges it had before.
    QPoint edges = pos();
    if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized))
        edges = normalGeometry().topLeft() + normalFrameOffset_.value_or(pos() - geometry().topLeft());
    live.top = edges.y();
    live.left = edges.x();
    live.accentBar = accentBarOnly_->IsOn();
    live.autoRestore = editorPage_->Panel().ckbAutoRestore()->isChecked();
    live.europeanDictionary = editorPage_->Panel().cmbDictionaryLanguage()->currentIndex() == 1;
    live.spelling = editorPage_->Panel().ckbSpelling()->isChecked();
    // Only ASCII is ever written, so every code page reads it back the same.
    settingsFile_->Write(codec::EncodeUtf8(SettingsText(live)));
}
