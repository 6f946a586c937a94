#pragma once

#include <QObject>

#include <memory>

#include "portuguese/TextFlash.h"

struct Services;
class AccentPanel;
class EditorFiles;
class EditorMenu;
class IncrementalComposer;
class PortugueseEditor;

// The commands on the editor as a whole: its context menu and the command
// buttons of the accent panel (copy, paste, empty, compose now, case, files).
class EditorCommands : public QObject {
    Q_OBJECT
public:
    static const QColor kCopyTint;
    static const QColor kPasteTint;

    EditorCommands(Services& services, PortugueseEditor& editor, IncrementalComposer& composer,
                   QObject* parent = nullptr);
    ~EditorCommands() override;

    void ConnectMenu(EditorMenu& menu);
    void ConnectButtons(AccentPanel& panel);
    TextFlash& Flash() { return flash_; }

signals:
    // The text of the status bar's file panel.
    void FilePanelTextChanged(const QString& text);

public slots:
    void N128Click();
    void N20Click(QObject* sender);
    void pmCopyNowClick();
    void sbtnCopiarAgoraClick();
    void pmPasteClick();
    void pmEmptyMemoClick();
    void sbtnEmptyClick();
    void N3Click();
    void sbtnCorrigirAcentosClick();
    void N124Click();
    void N125Click();
    void sbtnOpenClick();
    void sbtnSaveToClick();

private:
    void ConvertCase(QString (*map)(const QString&));

    Services& services_;
    PortugueseEditor& editor_;
    IncrementalComposer& composer_;
    TextFlash flash_;
    std::unique_ptr<EditorFiles> files_;
};
