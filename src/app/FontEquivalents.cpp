#include "app/FontEquivalents.h"

#include <QFont>
#include <QStringList>

namespace {

struct Equivalent {
    const char* windowsName;
    // Tried in order; the first is what the program depends on.
    const char* installed[3];
};

// Metric-compatible faces for the three classic ones; Verdana's own design
// family for Verdana and Tahoma (Tahoma is Verdana narrowed); a humanist
// sans for Segoe UI; the Nanum faces for the two Korean ones.
constexpr Equivalent kEquivalents[] = {
    {"Arial", {"Liberation Sans", "Arimo", "Nimbus Sans"}},
    {"Times New Roman", {"Liberation Serif", "Tinos", "Nimbus Roman"}},
    {"Courier New", {"Liberation Mono", "Cousine", "Nimbus Mono PS"}},
    {"Verdana", {"DejaVu Sans", "Bitstream Vera Sans", nullptr}},
    {"Tahoma", {"DejaVu Sans Condensed", "DejaVu Sans", nullptr}},
    {"Segoe UI", {"Open Sans", "Noto Sans", "Cantarell"}},
    {"굴림", {"NanumGothic", "UnDotum", nullptr}},
    {"Gulim", {"NanumGothic", "UnDotum", nullptr}},
    {"맑은 고딕", {"NanumBarunGothic", "NanumGothic", nullptr}},
    {"Malgun Gothic", {"NanumBarunGothic", "NanumGothic", nullptr}},
};

}  // namespace

void UseInstalledEquivalentsOfWindowsFonts()
{
#ifndef Q_OS_WIN
    for (const Equivalent& e : kEquivalents) {
        QStringList faces;
        for (const char* face : e.installed)
            if (face) faces << QString::fromUtf8(face);
        QFont::insertSubstitutions(QString::fromUtf8(e.windowsName), faces);
    }
#endif
}
