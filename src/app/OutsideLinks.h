#pragma once

#include <QObject>

class ShellService;

// The maker's pages, opened in the user's browser.
class OutsideLinks : public QObject {
    Q_OBJECT
public:
    explicit OutsideLinks(ShellService& shell, QObject* parent = nullptr);

    static const char* const kHomePage;
    static const char* const kNewVersionPage;
    static const char* const kProductFamilyPage;
    static const char* const kNewsFeed;
    static const char* const kDictionaryAppPage;

public slots:
    void lbKestruneClick();
    void N111Click();
    void pmProjectAmbroClick();
    void N127Click();
    void N109Click();

private:
    void Open(const char* address);

    ShellService& shell_;
};
