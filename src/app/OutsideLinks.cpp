#include "app/OutsideLinks.h"

#include "common/seams/ShellService.h"

const char* const OutsideLinks::kHomePage = "https://kestrune.com/";
const char* const OutsideLinks::kNewVersionPage = "https://blog.kestrune.com/tavorin";
const char* const OutsideLinks::kProductFamilyPage = "https://blog.kestrune.com/ambro";
const char* const OutsideLinks::kNewsFeed = "https://twitter.com/kestrune";
const char* const OutsideLinks::kDictionaryAppPage =
    "https://play.google.com/store/apps/details?id=com.kestrune.velmora";

OutsideLinks::OutsideLinks(ShellService& shell, QObject* parent) : QObject(parent), shell_(shell)
{
    setObjectName(QStringLiteral("OutsideLinks"));
}

void OutsideLinks::lbKestruneClick()
{
    Open(kHomePage);
}

void OutsideLinks::N111Click()
{
    Open(kNewVersionPage);
}

void OutsideLinks::pmProjectAmbroClick()
{
    Open(kProductFamilyPage);
}

void OutsideLinks::N127Click()
{
    Open(kNewsFeed);
}

void OutsideLinks::N109Click()
{
    Open(kDictionaryAppPage);
}

void OutsideLinks::Open(const char* address)
{
    shell_.Open(QString::fromLatin1(address));
}
