#pragma once

#include <string_view>

// Palette entries that are easy to get wrong: spaces at either end, quotes,
// invisible and combining characters, look-alike code points.
struct TrickyPaletteEntry {
    const char* list;
    int number;  // counted from 1
    std::u16string_view entry;
};

inline constexpr TrickyPaletteEntry kTrickyPaletteEntries[] = {
    {"ListBoxEmoticonsOne", 10, u"   \u2302  _\u2302)"},
    {"ListBoxEmoticonsOne", 18, u"@(・●・)@"},
    {"ListBoxEmoticonsTwo", 1, u"( T_T)＼(^-^ )  괜찮아~"},
    {"ListBoxEmoticonsTwo", 2, u"\"(｀ε´)  흥!"},
    {"ListBoxEmoticonsTwo", 13, u"\u2312   \u032C\u2312)乃 :  최고~"},
    {"ListBoxEmoticonsTwo", 18, u"¡¡ (||\" ￣ㄷ￣)¡¡  헉~!"},
    {"ListBoxEmoticonsTwo", 21, u"＼(￣へ￣ \" )z  흥~ 삐뚤어질테다!"},
    {"ListBoxEmoticonsTwo", 22, u" ☜(·θ·)☞ 삐약, 삐약~"},
    {"ListBoxEmoticonsTwo", 23, u"\u200E┓(⌒ㅠ⌒)┏  쿄쿄~"},
    {"ListBoxEmoticonsTwo", 27, u"(′へ｀  )   어흑~ "},
    {"ListBoxEmoticonsTwo", 35, u"＿|￣|( • ¸•)\" ... 불렀니?"},
    {"ListBoxEmoticonsTwo", 38, u"(^_−)−☆  윙크~ (*'-⌒*)~♡ "},
    {"ListBoxNumbers", 1, u"\u2460"},
    {"ListBoxNumbers", 38, u"\u00B3"},
    {"ListBoxMath", 2, u"\u2212"},
    {"ListBoxMath", 44, u"\u2202"},
    {"ListBoxArrows", 12, u"\u21D4"},
    {"ListBoxLines", 30, u"\u2562"},
    {"ListBoxShapes", 50, u"\u00B0"},
};

// Buttons whose characters have look-alikes, or show nothing on their own.
struct TrickyPaletteButton {
    int index;  // row * 21 + column
    char16_t character;
};

inline constexpr TrickyPaletteButton kTrickyPaletteButtons[] = {
    {0, 0x00B6},  {13, 0x212B}, {20, 0x263A}, {21, 0x2664}, {41, 0x2026}, {44, 0x0040}, {49, 0x02D0},
    {62, 0x00A2}, {63, 0x2022}, {69, 0xFFE5}, {80, 0x032C}, {82, 0x2206}, {83, 0x2235},
};
