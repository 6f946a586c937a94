#!/usr/bin/env python3
"""Reduces public word counts and an annotated corpus to the two small files
accent restoration reads, and writes a held-out text to measure it on.

  dictionary-data.py --counts pt_br_50k.txt --corpus DIR_OR_FILES... \
      --hunspell /usr/share/hunspell/pt_BR --out OUTDIR --lang pt_BR \
      [--held-out FILES...]

<lang>.words    "form<TAB>count": the word counts, only words the hunspell
                dictionary accepts, and the plain twins of accented names.
<lang>.context  neighbour counts from the corpus, only around words whose
                accents are ambiguous (two or more known forms share their
                letters once accents are removed):
                  L<TAB>previous<TAB>form<TAB>count   previous without accents
                  R<TAB>form<TAB>next<TAB>count       next without accents
                  C<TAB>form<TAB>count                times written with a capital
                                                      inside a sentence (names)
                  N<TAB>total                         words in the corpus
held-out.txt    one sentence a line, never counted above.
"""
import argparse
import collections
import ctypes
import glob
import os
import sys
import unicodedata

FOLD = str.maketrans("àáâãäéêëíïóôõöúüçÀÁÂÃÄÉÊËÍÏÓÔÕÖÚÜÇ", "aaaaaeeeiioooouucAAAAAEEEIIOOOOUUC")


def fold(word):
    return word.translate(FOLD)


def is_letter(ch):
    """The letters the restoring engine reads words of: Latin ones."""
    return ch.isalpha() and ord(ch) < 0x2B0


def words_of(line):
    """Runs of Latin letters, as the restoring engine splits text."""
    for stretch in stretches(line):
        yield from stretch


def stretches(line):
    """The words of each stretch that the engine reads as one context: it
    ends at . ! ? ; and line breaks."""
    words, word = [], []
    for ch in line + "\n":
        if is_letter(ch):
            word.append(ch)
            continue
        if word:
            words.append("".join(word))
            word = []
        if ch in ".!?;\n":
            if words:
                yield words
            words = []


def sentences(paths):
    for path in paths:
        with open(path, encoding="utf-8") as f:
            for line in f:
                if line.startswith("# text = "):
                    yield unicodedata.normalize("NFC", line[len("# text = "):].rstrip("\n"))


def expand(items):
    paths = []
    for item in items:
        paths += sorted(glob.glob(os.path.join(item, "*.conllu"))) if os.path.isdir(item) else [item]
    return paths


class Hunspell:
    def __init__(self, base):
        lib = ctypes.CDLL("libhunspell-1.7.so.0")
        lib.Hunspell_create.restype = ctypes.c_void_p
        lib.Hunspell_create.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
        lib.Hunspell_spell.argtypes = [ctypes.c_void_p, ctypes.c_char_p]
        self.lib = lib
        self.handle = lib.Hunspell_create((base + ".aff").encode(), (base + ".dic").encode())

    def knows(self, word):
        return self.lib.Hunspell_spell(self.handle, word.encode("utf-8")) != 0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--counts", required=True)
    parser.add_argument("--corpus", nargs="+", required=True)
    parser.add_argument("--held-out", nargs="*", default=[])
    parser.add_argument("--hunspell", required=True)
    parser.add_argument("--lang", required=True)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    speller = Hunspell(args.hunspell)

    raw = collections.Counter()
    with open(args.counts, encoding="utf-8") as f:
        for line in f:
            parts = line.split()
            if len(parts) != 2 or not parts[1].isdigit():
                continue
            word = unicodedata.normalize("NFC", parts[0]).lower()
            if word.isalpha():
                raw[word] += int(parts[1])
    counts = collections.Counter()
    for word, n in raw.items():
        if speller.knows(word):
            counts[word] += n
        elif speller.knows(word.capitalize()) and fold(word) != word:
            # A name with accents ("josé", "luís") keeps its plain twin
            # ("luis"), which the dictionary does not know but people write.
            counts[word] += n
            if fold(word) in raw:
                counts[fold(word)] += raw[fold(word)]

    corpus = list(sentences(expand(args.corpus)))
    # Forms seen in the corpus count too, so in-domain words have a group.
    corpus_counts = collections.Counter(w.lower() for s in corpus for w in words_of(s))
    groups = collections.defaultdict(set)
    for word in counts:
        groups[fold(word)].add(word)
    for word, n in corpus_counts.items():
        if word not in counts and n >= 2 and speller.knows(word):
            groups[fold(word)].add(word)
            counts[word] += 0
    ambiguous = {w for g in groups.values() if len(g) > 1 for w in g}

    left = collections.Counter()
    right = collections.Counter()
    capitals = collections.Counter()
    accented_keys = {k for k, g in groups.items() if any(fold(w) != w for w in g)}
    for stretch in (st for s in corpus for st in stretches(s)):
        for word in stretch[1:]:
            if len(word) > 1 and word[0].isupper() and word[1:].islower() and fold(word.lower()) in accented_keys:
                capitals[word.lower()] += 1
    total = 0
    for words in (list(map(str.lower, st)) for s in corpus for st in stretches(s)):
        total += len(words)
        for i, word in enumerate(words):
            if word not in ambiguous:
                continue
            if i > 0:
                left[(fold(words[i - 1]), word)] += 1
            if i + 1 < len(words):
                right[(word, fold(words[i + 1]))] += 1

    os.makedirs(args.out, exist_ok=True)
    with open(os.path.join(args.out, args.lang + ".words"), "w", encoding="utf-8") as f:
        for word, n in sorted(counts.items(), key=lambda kv: (-kv[1], kv[0])):
            # The corpus count lifts words the word counts lack.
            f.write(f"{word}\t{n + corpus_counts[word]}\n")
    with open(os.path.join(args.out, args.lang + ".context"), "w", encoding="utf-8") as f:
        f.write(f"N\t{total}\n")
        for (prev, word), n in sorted(left.items()):
            f.write(f"L\t{prev}\t{word}\t{n}\n")
        for (word, nxt), n in sorted(right.items()):
            f.write(f"R\t{word}\t{nxt}\t{n}\n")
        for word, n in sorted(capitals.items()):
            f.write(f"C\t{word}\t{n}\n")
    if args.held_out:
        with open(os.path.join(args.out, "held-out.txt"), "w", encoding="utf-8") as f:
            for sentence in sentences(expand(args.held_out)):
                f.write(sentence + "\n")
    print(f"{args.lang}: {len(counts)} words, {len(ambiguous)} ambiguous, "
          f"{len(left) + len(right)} neighbour pairs from {total} corpus words", file=sys.stderr)


if __name__ == "__main__":
    main()
