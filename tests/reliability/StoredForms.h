#pragma once

// Data files stored in a form that the program saves differently, so every
// end-of-run save has new bytes to write: the settings in another order, the
// pronunciation list with LF line ends, the storage box in UTF-16.

#include <string>
#include <string_view>
#include <vector>

struct StoredFile {
    const char* name;
    std::string bytes;
};

inline std::string Utf16Le(std::u16string_view text)
{
    std::string bytes = "\xFF\xFE";
    for (char16_t c : text) {
        bytes += static_cast<char>(c & 0xFF);
        bytes += static_cast<char>(c >> 8);
    }
    return bytes;
}

// `snippets` more lines in the storage box make its save take longer.
inline std::vector<StoredFile> StoredForms(int snippets = 0)
{
    std::u16string memo = u"first snippet\r\nsecond snippet\r\n";
    for (int i = 0; i < snippets; ++i)
        memo += u"스니펫 snippet " + std::u16string(1, static_cast<char16_t>(u'a' + i % 26)) + u"\r\n";
    return {
        {"tavorin.ini", "<left>300</left>\r\n<top>120</top>\r\n<fontsize>12</fontsize>\r\n"},
        {"tavorin_pronunciation.ini",
         "<1>&#44032;</1><2>&#91;&#103;&#97;&#93;</2>\n<1>&#45208;</1><2>&#110;&#97;</2>\n"},
        {"tavorin_memo.ini", Utf16Le(memo)},
    };
}
