/*
 * Builds the transcription one UTF-16 unit at a time: a syllable is split into jamo, spelled from
 * the tables, adjusted to its neighbour and appended, while other units are copied as they are.
 * The neighbour is read from the input, not from the output, so earlier clean-up cannot change the
 * context rules.
 */
#pragma once

// The transcription done the slow, literal way: the syllable rules applied as
// written and the whole clean-up list run over the whole output after every
// input character. The fast implementation must give exactly this.

#include <string>
#include <string_view>

#include "hangul/hangle.h"
#include "hangul/portugues.h"
#include "util/Text.h"

namespace oracle {

inline std::u16string Transcribe(std::u16string_view input, bool mark, bool brackets, bool schwa)
{
    if (text::Trim(input).empty()) return {};
    std::u16string output;
    for (std::size_t k = 0; k < input.size(); ++k) {
        char16_t ci = 0, cv = 0, cf = 0;
        if (!hangle::DecomposeSyllable(input[k], ci, cv, cf)) {
            output += input[k];
        } else {
            std::u16string ini(hangle::InitialSpelling(std::u16string(1, ci)));
            std::u16string vow(hangle::VowelSpelling(std::u16string(1, cv)));
            std::u16string fin(hangle::FinalSpelling(std::u16string(1, cf)));
            std::u16string prevVow;
            std::u16string prevFin;
            char16_t pi = 0, pv = 0, pf = 0;
            // Only the unit directly before counts, so a space or a letter in between leaves both
            // texts empty and followsOpen false.
            if (k > 0 && hangle::DecomposeSyllable(input[k - 1], pi, pv, pf)) {
                prevVow = hangle::VowelSpelling(std::u16string(1, pv));
                prevFin = hangle::FinalSpelling(std::u16string(1, pf));
            }
            // Judged by spelling: the silent final of 좋 counts as open, but 와 does not, as its
            // vowel "oá" has two letters.
            const bool followsOpen = prevFin.empty() && portugues::IsVowelLetter(prevVow);
            // Turns 랴 into "lha" and 뉴 into "nhu".
            if (ini == u"n" || ini == u"l") {
                text::ReplaceAll(vow, u"ya", u"ha");
                text::ReplaceAll(vow, u"yu", u"hu");
                text::ReplaceAll(vow, u"yé", u"hé");
            }
            if (ini.empty() && vow == u"oá") {
                vow = u"wa";
                if (fin == u"m") {
                    vow = u"wã";
                    fin.clear();
                }
            }
            if (ini == u"r" && followsOpen) ini = u"rr";
            if (!mark && ini == u"l" && followsOpen) ini = u"r";
            // Fixed before it is appended, so these rules see one syllable and not letters of its
            // neighbours.
            output += hangle::FixSpelling(ini + vow + fin);
            if (mark) output += u".";
        }
        text::ReplaceAll(output, u". ", u" ");
        // With marks, "가." first gives "ga.." and then "ga."; a following space removes that dot
        // too.
        text::ReplaceAll(output, u"..", u".");
        text::ReplaceAll(output, u".,", u",");
        text::ReplaceAll(output, u".?", u"?");
        text::ReplaceAll(output, u".!", u"!");
        text::ReplaceAll(output, u".;", u";");
        text::ReplaceAll(output, u".:", u":");
        text::ReplaceAll(output, u".rr", u".r");
        text::ReplaceAll(output, u"sham", u"shão");
        text::ReplaceAll(output, u"iô", u"yô");
        text::ReplaceAll(output, u"bam", u"bã");
        if (schwa) text::ReplaceAll(output, u"ə", u"ó");
    }
    // One dot is enough, since runs were already reduced to a single one.
    if (!output.empty() && output.back() == u'.') output.pop_back();
    if (brackets) return u"[" + output + u"]";
    return output;
}

}  // namespace oracle
