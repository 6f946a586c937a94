#pragma once

#include <QMainWindow>

#include <memory>
#include <optional>

#include "common/DataFile.h"
#include "common/PageContext.h"
#include "common/TavorinState.h"

class AboutCommand;
class AccentBar;
class AccentBarOnlyMode;
class ClippingBox;
class DataFile;
class QTimer;
class DirectInputController;
class DirectInputPage;
class EditorPage;
class EnlargedEditor;
class FontControls;
class MainMenu;
class MakerLabel;
class OutsideLinks;
class PageCommands;
class PalettePage;
class PronunciationPage;
class QLabel;
class QTabWidget;
class StatusBar;
class StorageBox;
class TargetAppDelivery;
class TfrmSobreTavorin;
class Transparency;
class WindowPlacement;
struct Services;

// The main window. It owns the global state and composes the pages and panels;
// the lifecycle steps (create, first activation, close, exit) run here in order.
class TfrmTavorin : public QMainWindow {
    Q_OBJECT
public:
    // `appDir` is the folder of the four data files.
    TfrmTavorin(Services& services, const QString& appDir, QWidget* parent = nullptr);
    ~TfrmTavorin() override;

    // How long after a change of what the data files keep they are saved, so
    // that a crash or a dying display loses at most that much.
    static constexpr int kAutosaveDelayMs = 1000;

    TavorinState& State() { return state_; }
    // The About window, made when first asked for: most runs never open it.
    TfrmSobreTavorin* frmSobreTavorin();

public slots:
    void FormActivate();
    void N100Click();
    void PageControl1Change();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void FormCreate(const QString& appDir);
    void FormClose();
    void SaveDataFiles(SaveTiming timing = SaveTiming::Now);
    void ScheduleSave();
    void WireAutosave();
    void BuildWindow();
    void ComposeCommands();
    void WireCommands();
    void WireDirectInput();

    void LoadSettings();
    void SaveSettings();

    TavorinState state_;
    Services& services_;
    std::unique_ptr<DataFile> settingsFile_;
    // Made first: the delivery reads the selection of its application list.
    DirectInputPage* directInputPage_;
    TargetAppDelivery* delivery_;
    PageContext context_;

    AccentBar* panelLeft_ = nullptr;
    StorageBox* panelRight_ = nullptr;
    QTabWidget* pageControl_ = nullptr;
    EditorPage* editorPage_ = nullptr;
    PronunciationPage* pronunciationPage_ = nullptr;
    PalettePage* palettePage_ = nullptr;
    DirectInputController* directInput_ = nullptr;
    StatusBar* statusBar_ = nullptr;
    MainMenu* pmMain_ = nullptr;
    QWidget* panelBottom_ = nullptr;
    ClippingBox* bottomBox_ = nullptr;  // holds panelBottom_
    QLabel* label1_ = nullptr;
    MakerLabel* lbKestrune_ = nullptr;
    FontControls* fontControls_ = nullptr;
    TfrmSobreTavorin* about_ = nullptr;

    WindowPlacement* placement_ = nullptr;
    AccentBarOnlyMode* accentBarOnly_ = nullptr;
    Transparency* transparency_ = nullptr;
    EnlargedEditor* enlargedEditor_ = nullptr;
    PageCommands* pageCommands_ = nullptr;
    AboutCommand* aboutCommand_ = nullptr;
    OutsideLinks* links_ = nullptr;

    QTimer* autosave_ = nullptr;
    // Frame position minus client position, as last seen in the normal state.
    std::optional<QPoint> normalFrameOffset_;

    bool activated_ = false;
    bool ending_ = false;
};
