#!/usr/bin/env python3
"""Reduces public word counts and text to the two small files accent
restoration reads, and writes a held-out text to measure it on.

  dictionary-data.py [--counts FILE...] [--ranks FILE...] --corpus PATH... \
      --hunspell /usr/share/hunspell/pt_BR --out OUTDIR --lang pt_BR \
      [--held-out FILES...]

--counts   "word count" lines (FrequencyWords' form).
--ranks    words from the most common down: a JSON array, or a word a line;
           a rank r counts as SCALE / (r + 1), as word frequencies fall.
--corpus   text to take neighbours from: .conllu files (their "# text ="
           lines), .sentences.gz (one sentence a line), plain text (gzip
           allowed, UTF-8 or Latin-1; paragraphs end at blank lines and at
           fortune's "%"), HTML pages, or folders of any of these.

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
import gzip
import html.parser
import json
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
        if path.endswith(".conllu"):
            with open(path, encoding="utf-8") as f:
                for line in f:
                    if line.startswith("# text = "):
                        yield unicodedata.normalize("NFC", line[len("# text = "):].rstrip("\n"))
        elif path.endswith(".sentences.gz"):
            with gzip.open(path, "rt", encoding="utf-8") as f:
                for line in f:
                    yield unicodedata.normalize("NFC", line.rstrip("\n"))
        else:
            yield from paragraphs(path)


class TextOfHtml(html.parser.HTMLParser):
    """A page's words, a paragraph a line: block elements end paragraphs."""

    BLOCKS = {"p", "div", "br", "li", "dt", "dd", "td", "th", "tr", "pre", "title", "table",
              "ul", "ol", "section", "h1", "h2", "h3", "h4", "h5", "h6"}

    def __init__(self):
        super().__init__()
        self.parts, self.hidden = [], 0

    def handle_starttag(self, tag, attrs):
        if tag in ("script", "style"):
            self.hidden += 1
        if tag in self.BLOCKS:
            self.parts.append("\n\n")

    def handle_endtag(self, tag):
        if tag in ("script", "style") and self.hidden:
            self.hidden -= 1
        if tag in self.BLOCKS:
            self.parts.append("\n\n")

    def handle_data(self, data):
        if not self.hidden:
            self.parts.append(data.replace("\n", " "))


def paragraphs(path):
    """A plain text's or a page's paragraphs, each on one line, so that a
    sentence wrapped over lines keeps its neighbours."""
    opener = gzip.open if path.endswith(".gz") else open
    with opener(path, "rb") as f:
        data = f.read()
    try:
        text = data.decode("utf-8")
    except UnicodeDecodeError:
        text = data.decode("latin-1")
    if path.endswith((".html", ".htm")):
        page = TextOfHtml()
        page.feed(text)
        text = "".join(page.parts)
    lines = []
    for line in text.splitlines() + [""]:
        if line.strip() in ("", "%"):
            if lines:
                yield unicodedata.normalize("NFC", " ".join(lines))
            lines = []
        else:
            lines.append(line.strip())


RANK_SCALE = 10_000_000


def ranked(path):
    """A list of words from the most common down, as counts."""
    with open(path, encoding="utf-8") as f:
        words = json.load(f) if path.endswith(".json") else [line.strip() for line in f]
    for rank, word in enumerate(w for w in words if w):
        yield word, RANK_SCALE // (rank + 1)


def expand(items):
    """Files as given; a folder gives its .conllu files, or else every page
    and text file under it."""
    paths = []
    for item in items:
        if not os.path.isdir(item):
            paths.append(item)
            continue
        found = sorted(glob.glob(os.path.join(item, "*.conllu")))
        if not found:
            found = sorted(p for p in glob.glob(os.path.join(item, "**", "*"), recursive=True)
                           if p.endswith((".html", ".htm", ".txt", ".txt.gz")))
        paths += found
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
    parser.add_argument("--counts", nargs="*", default=[])
    parser.add_argument("--ranks", nargs="*", default=[])
    parser.add_argument("--corpus", nargs="+", required=True)
    parser.add_argument("--held-out", nargs="*", default=[])
    parser.add_argument("--hunspell", required=True)
    parser.add_argument("--lang", required=True)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    speller = Hunspell(args.hunspell)

    if not args.counts and not args.ranks:
        parser.error("give --counts or --ranks")
    raw = collections.Counter()

    def add(word, n):
        word = unicodedata.normalize("NFC", word).lower()
        if word.isalpha():
            raw[word] += n

    for path in args.counts:
        with open(path, encoding="utf-8") as f:
            for line in f:
                parts = line.split()
                if len(parts) == 2 and parts[1].isdigit():
                    add(parts[0], int(parts[1]))
    for path in args.ranks:
        for word, n in ranked(path):
            add(word, n)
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
    # Words written with a capital inside a sentence: names.
    names = collections.Counter(w.lower() for s in corpus for st in stretches(s) for w in st[1:]
                                if len(w) > 1 and w[0].isupper() and w[1:].islower())
    # Those written with accents that the dictionary knows so ("Guimarães")
    # count too: the word counts have few names.
    for word, n in names.items():
        if fold(word) != word and word not in counts and n >= 2 and speller.knows(word.capitalize()):
            groups[fold(word)].add(word)
            counts[word] += 0
    ambiguous = {w for g in groups.values() if len(g) > 1 for w in g}

    left = collections.Counter()
    right = collections.Counter()
    accented_keys = {k for k, g in groups.items() if any(fold(w) != w for w in g)}
    capitals = {word: n for word, n in names.items() if fold(word) in accented_keys}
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
