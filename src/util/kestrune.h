#pragma once

// The shared utility unit: tagged-line records, character references and the
// small services every page leans on. Positions count UTF-16 code units from 1;
// 0 means "not found".

#include <string>

namespace kestrune {

bool IsAllDigits(const std::u16string& text);

std::u16string EncodeCharRefs(const std::u16string& text);

// Decodes "&#N;" references from the start of the text and stops at the first
// malformed one; the rest passes through unchanged. A number above 65535 is
// malformed, since no code unit has it.
std::u16string DecodeCharRefs(const std::u16string& text);

std::u16string GetTagValue(const std::u16string& line, const std::u16string& tag);
std::u16string MakeTag(const std::u16string& value, const std::u16string& tag);

int LastPos(const std::u16string& text, const std::u16string& search);
int SecondPos(const std::u16string& text, const std::u16string& search);

// "5.0.1.70" -> "5.0 build 70"; the pure half of GetVersionText.
std::u16string VersionTextOf(const std::u16string& fileVersion);

}  // namespace kestrune
