#!/usr/bin/env python3
"""Turns MAC-Morpho's tagged sentences back into plain text, one sentence a
line, for data/neighbours (see its README for where they come from).

  neighbours-macmorpho.py macmorpho-1.txt ... | gzip -n >macmorpho.sentences.gz

Each input line is a sentence of "word_TAG" tokens. The tags go and the
words are joined as written: no space before closing marks or after
opening ones. The corpus splits a pronoun from its verb and puts the verb
back to its infinitive ("apoiar -lo"); the written form is joined again
("apoiá-lo"), as the verb drops its r and takes an accent before lo/la.
"""

import re
import sys

CLOSING = {",", ".", ";", ":", "?", "!", ")", "]", "%", "..."}
OPENING = {"(", "["}
# The infinitive's last vowel before lo, la, los, las.
BEFORE_PRONOUN = {"ar": "á", "er": "ê", "ir": "i", "or": "ô"}


def plain(line):
    text = ""
    quoted = False
    for token in line.split():
        word = token.rpartition("_")[0] or token
        if word.startswith("-") and word[1:].isalpha() and text[-1:].isalpha():
            pronoun = word[1:]
            if pronoun in ("lo", "la", "los", "las") and re.search(r"[aeio]r$", text):
                text = text[:-2] + BEFORE_PRONOUN[text[-2:]]
            text += "-" + pronoun
        elif word == '"':
            # Quotation marks alternate between opening and closing.
            text += '"' if quoted or not text or text[-1] in OPENING else ' "'
            quoted = not quoted
        elif word in CLOSING or not text or text[-1] in OPENING or (quoted and text.endswith('"')):
            text += word
        else:
            text += " " + word
    return text


def main():
    for path in sys.argv[1:]:
        with open(path, encoding="utf-8-sig") as f:
            for line in f:
                if line.strip():
                    print(plain(line))


if __name__ == "__main__":
    main()
