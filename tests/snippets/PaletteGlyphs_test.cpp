// Every character the special-character page offers can be drawn with the
// fonts the program depends on: none shows as an empty box.
#include <gtest/gtest.h>

#include <QFont>
#include <QGlyphRun>
#include <QSet>
#include <QString>
#include <QTextLayout>

#include "snippets/PaletteTables.h"

namespace {

// False when the text needs a glyph that no installed font has, through the
// same font fallback the program's widgets use.
bool Drawable(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (runs.isEmpty()) return false;
    for (const QGlyphRun& run : runs) {
        for (quint32 glyph : run.glyphIndexes())
            if (glyph == 0) return false;
    }
    return true;
}

TEST(PaletteGlyphs, EveryButtonAndListEntryHasItsGlyphs)
{
    QSet<char32_t> characters;
    for (const snippets::PaletteButton& button : snippets::kPaletteButtons) characters.insert(button.character);
    for (const snippets::PaletteList& list : snippets::PaletteLists()) {
        for (const std::u16string& entry : list.entries) {
            for (char32_t c : QString::fromStdU16String(entry).toUcs4())
                if (QChar::isPrint(c) && !QChar::isSpace(c) && QChar::category(c) != QChar::Mark_NonSpacing)
                    characters.insert(c);
        }
    }
    QStringList missing;
    for (char32_t c : characters) {
        const QString text = QString::fromUcs4(&c, 1);
        if (!Drawable(text, QFont()))
            missing << QStringLiteral("U+%1 %2").arg(uint(c), 4, 16, QLatin1Char('0')).arg(text);
    }
    EXPECT_TRUE(missing.isEmpty()) << "no installed font draws: " << missing.join(QStringLiteral(", ")).toStdString();
}

}  // namespace
