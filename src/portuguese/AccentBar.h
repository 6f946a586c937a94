#pragma once

#include <QFrame>

#include "common/PageContext.h"
#include "portuguese/CapitalMode.h"

class InstantMenu;
class QCheckBox;
class QToolButton;

// PanelLeft, the narrow bar along the window's left edge: accent letters for
// other programs (copied, or delivered in direct-input mode), the capital
// toggle, the instant-copy menu and the always-on-top box. It never writes
// into the editor.
class AccentBar : public QFrame {
    Q_OBJECT
public:
    AccentBar(PageContext context, QWidget* parent = nullptr);

    QCheckBox* ckbAlwaysOnTop() const { return alwaysOnTop_; }
    InstantMenu* PopupMenuInstant() const { return instantMenu_; }
    void SetDirectInputControlsVisible(bool visible);

    // The letter captions and the toggle follow the editor page's capital mode.
    void UseCapitalMode(CapitalMode& mode);

public slots:
    void sbtnA1SideClick(const QString& caption);
    void sbtnEnterSideClick();
    void sbtnInstantCopyClick();
    void pmPopupMenuItemToClipboardClick(const QString& caption);

private:
    QToolButton* AddButton(const char* name, const QString& caption, const char* fontFamily);

    PageContext context_;
    CapitalMode::LetterButtons letters_{};
    QToolButton* enter_ = nullptr;
    QToolButton* capital_ = nullptr;
    QToolButton* instantCopy_ = nullptr;
    QCheckBox* alwaysOnTop_ = nullptr;
    InstantMenu* instantMenu_ = nullptr;
};
