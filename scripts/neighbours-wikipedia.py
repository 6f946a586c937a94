#!/usr/bin/env python3
"""Takes the paragraphs out of saved Wikipedia article pages, one paragraph a
line, for data/neighbours (see its README for where the pages come from).

  neighbours-wikipedia.py --titles TITLES [--leave-out TEXT]... PAGE.html ... \
      | xz -9e >wikipedia.sentences.xz

Only the text of <p> elements is kept: no menus, tables, lists or captions.
Footnote marks (<sup>) go. A page seen twice (the same title) is read once,
and a paragraph seen before is not repeated. A paragraph that holds a line of
a --leave-out text is left out, so that a benchmark's text stays unseen.
TITLES receives the title of each page read, for attribution.
"""

import argparse
import html.parser
import sys
import unicodedata


class Paragraphs(html.parser.HTMLParser):
    """A page's title and the text of its paragraphs."""

    SKIPPED = {"sup", "style", "script"}

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.title = ""
        self.paragraphs = []
        self._in_title = False
        self._text = None
        self._skipping = 0

    def handle_starttag(self, tag, attrs):
        if tag == "title":
            self._in_title = True
        elif tag == "p":
            self._text = []
        elif tag in self.SKIPPED and self._text is not None:
            self._skipping += 1

    def handle_endtag(self, tag):
        if tag == "title":
            self._in_title = False
        elif tag == "p" and self._text is not None:
            text = " ".join("".join(self._text).split())
            if text:
                self.paragraphs.append(unicodedata.normalize("NFC", text))
            self._text = None
        elif tag in self.SKIPPED and self._skipping:
            self._skipping -= 1

    def handle_data(self, data):
        if self._in_title:
            self.title += data
        elif self._text is not None and not self._skipping:
            self._text.append(data)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--titles", required=True)
    parser.add_argument("--leave-out", action="append", default=[])
    parser.add_argument("pages", nargs="+")
    args = parser.parse_args()
    # Lines too short to be told apart from a common phrase are not looked for.
    leave_out = set()
    for path in args.leave_out:
        with open(path, encoding="utf-8") as f:
            leave_out.update(line.strip() for line in f if len(line.strip()) >= 30)
    titles = set()
    seen = set()
    left_out = 0
    with open(args.titles, "w", encoding="utf-8") as titles_file:
        for path in sorted(args.pages):
            with open(path, encoding="utf-8", errors="replace") as f:
                page = Paragraphs()
                page.feed(f.read())
            title = page.title.strip().removesuffix(" – Wikipédia, a enciclopédia livre")
            if title in titles:
                continue
            titles.add(title)
            titles_file.write(title + "\n")
            for paragraph in page.paragraphs:
                if paragraph in seen or len(paragraph) < 20:
                    continue
                seen.add(paragraph)
                if any(line in paragraph for line in leave_out):
                    left_out += 1
                    continue
                print(paragraph)
    print(f"{len(titles)} pages, {len(seen) - left_out} paragraphs, {left_out} left out", file=sys.stderr)


if __name__ == "__main__":
    main()
