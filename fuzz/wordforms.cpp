// A .forms file from anywhere is either refused or walked safely: every
// membership test and suggestion search ends inside the graph.
#include <cstdint>
#include <string_view>

#include "dictionary/GraphSpeller.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string error;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::optional<dictionary::WordForms> forms = dictionary::ParseWordForms(bytes, error);
    if (!forms) return 0;
    const dictionary::GraphSpeller speller(std::move(*forms));
    for (const char16_t* word : {u"casa", u"Você", u"AMÁ-LO", u"a", u"xícara-grande"}) {
        (void)speller.Knows(word);
        (void)speller.Suggestions(word);
    }
    return 0;
}
