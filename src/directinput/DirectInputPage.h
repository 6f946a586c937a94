#pragma once

#include <QWidget>

#include <optional>

class QLabel;
class QListWidget;
class QToolButton;
struct Services;
struct TavorinState;

// Page 3, "외부 프로그램으로 바로 넣기": the list of target programs, read
// from tavorin_apps.ini beside the program and edited in a text editor.
class DirectInputPage : public QWidget {
    Q_OBJECT
public:
    // Made before the delivery that reads its selection, so it takes no PageContext.
    DirectInputPage(TavorinState& state, Services& services, QWidget* parent = nullptr);

    void ReloadAppList();

    // The selected entry of ListBoxApps, read afresh by every delivery; none
    // while the list is empty.
    std::optional<QString> TargetAppTitle() const;

    QListWidget* ListBoxApps() const { return listBoxApps_; }

public slots:
    void sbtnReloadApplicationListClick();
    void sbtnEditApplicationListClick();

signals:
    // The user clicked an entry or moved the selection with the keyboard; the
    // selection a reload makes does not count.
    void ListBoxAppsClicked();

private:
    void ReportError(const QString& text);

    TavorinState& state_;
    Services& services_;
    QListWidget* listBoxApps_ = nullptr;
    QToolButton* sbtnReloadApplicationList_ = nullptr;
    QToolButton* sbtnEditApplicationList_ = nullptr;
    QLabel* lbWaylandNote_ = nullptr;
    bool reloading_ = false;
};
