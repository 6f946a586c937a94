#!/usr/bin/env python3
"""Expands a hunspell dictionary into every form it accepts, as two word
lists for the program's compact word graph.

  dictionary-forms.py /usr/share/hunspell/pt_BR OUTDIR

OUTDIR/<name>.forms.txt         every form, one a line (UTF-8, sorted)
OUTDIR/<name>.unsuggested.txt   forms known but never suggested (NOSUGGEST)
OUTDIR/<name>.replacements.txt  the dictionary's common misspellings (REP):
                                "typed<TAB>meant", "_" a space, "^"/"$" tying
                                the typed letters to the word's start/end

hunspell's unmunch expands the affixes, but reads text and flags byte by
byte. The Portuguese dictionaries are UTF-8 with UTF-8 flags, so they are
rewritten first in Latin-1 (all their letters are Latin-1) with one byte a
flag. FORBIDDENWORD forms are left out; compounding is not supported, and a
dictionary that uses it is refused.
"""
import os
import re
import subprocess
import sys
import tempfile

PRE_REFORM = re.compile(r"PREAO90=([^,\]\s$]+)")
FLAG_BYTES = [b for b in range(0x21, 0x7F) if b != ord("/")] + list(range(0xA1, 0x100))


def fail(message):
    sys.exit(f"dictionary-forms: {message}")


def latin1(text, where):
    try:
        return text.encode("latin-1")
    except UnicodeEncodeError:
        fail(f"{where}: {text!r} is not Latin-1")


def main():
    if len(sys.argv) != 3:
        fail("usage: dictionary-forms.py HUNSPELL_BASE OUTDIR")
    base, out = sys.argv[1], sys.argv[2]
    name = os.path.basename(base)
    with open(base + ".aff", encoding="utf-8-sig") as f:
        affix_lines = f.read().split("\n")
    with open(base + ".dic", encoding="utf-8-sig") as f:
        dic_lines = f.read().split("\n")

    special = {}
    flags = []
    replacements = []
    for line in affix_lines:
        parts = line.split()
        if not parts:
            continue
        if parts[0] == "REP" and len(parts) >= 3:
            replacements.append((parts[1], parts[2]))
        if parts[0] in ("SET", "FLAG") and parts[1:] != ["UTF-8"]:
            fail(f"{line.strip()} is not supported (UTF-8 only)")
        if parts[0].startswith("COMPOUND") or parts[0] in ("NEEDAFFIX", "CIRCUMFIX", "ONLYINCOMPOUND"):
            fail(f"{parts[0]} is not supported")
        if parts[0] in ("SFX", "PFX") and len(parts) == 4 and parts[1] not in flags:
            flags.append(parts[1])
        if parts[0] in ("FORBIDDENWORD", "NOSUGGEST") and len(parts) == 2:
            special[parts[0]] = parts[1]
            if parts[1] not in flags:
                flags.append(parts[1])
    if len(flags) > len(FLAG_BYTES):
        fail(f"{len(flags)} flags; at most {len(FLAG_BYTES)} fit in a byte each")
    byte_of = {flag: bytes([FLAG_BYTES[i]]) for i, flag in enumerate(flags)}

    def mapped(flag_text):
        # A character that names no rule ("joões-pestanas/;") does nothing.
        return b"".join(byte_of[c] for c in flag_text if c in byte_of)

    affix = [b"SET ISO8859-1"]
    for line in affix_lines:
        parts = line.split()
        if len(parts) == 4 and parts[0] in ("SFX", "PFX"):
            affix.append(f"{parts[0]} ".encode() + byte_of[parts[1]] + f" {parts[2]} {parts[3]}".encode())
        elif len(parts) >= 5 and parts[0] in ("SFX", "PFX"):
            kind, flag, strip, append, condition = parts[:5]
            append, slash, continuation = append.partition("/")
            affix.append(kind.encode() + b" " + byte_of[flag] + b" " + latin1(strip, line) + b" " +
                         latin1(append, line) + (b"/" + mapped(continuation) if slash else b"") + b" " +
                         latin1(condition, line))

    forbidden = set()
    stems = {False: [], True: []}  # by "never suggested"
    older_stems = []
    for line in dic_lines[1:]:
        entry, _, morphology = line.partition("\t")
        entry = entry.strip()
        if not entry:
            continue
        word, slash, flag_text = entry.partition("/")
        if "FORBIDDENWORD" in special and special["FORBIDDENWORD"] in flag_text:
            forbidden.add(word)
            continue
        unsuggested = "NOSUGGEST" in special and special["NOSUGGEST"] in flag_text
        flags = b"/" + mapped(flag_text) if slash else b""
        stems[unsuggested].append(latin1(word, line) + flags)
        # Portugal's dictionary names each word's spelling from before the
        # 1990 reform ("ação [PREAO90=acção"), still widely written: known
        # with the same affixes, never suggested over today's.
        older = PRE_REFORM.search(morphology)
        if older and older.group(1) != word:
            older_stems.append(latin1(older.group(1), line) + flags)

    nosuggest_byte = byte_of.get(special.get("NOSUGGEST"), b"")
    forms = {False: set(), True: set()}
    older_forms = set()
    with tempfile.TemporaryDirectory() as work:
        affix_path = os.path.join(work, "latin1.aff")
        with open(affix_path, "wb") as f:
            f.write(b"\n".join(affix) + b"\n")
        for unsuggested, entries in (*stems.items(), (None, older_stems)):
            dic_path = os.path.join(work, f"latin1-{unsuggested}.dic")
            with open(dic_path, "wb") as f:
                f.write(str(len(entries)).encode() + b"\n" + b"\n".join(entries) + b"\n")
            run = subprocess.run(["unmunch", dic_path, affix_path], stdout=subprocess.PIPE,
                                 stderr=subprocess.DEVNULL, check=False)
            if run.returncode != 0:
                fail(f"unmunch failed ({run.returncode})")
            for line in run.stdout.split(b"\n"):
                word, slash, continuation = line.partition(b"/")
                text = word.decode("latin-1").strip()
                # Forms with a space never meet a single word.
                if not text or " " in text or text in forbidden:
                    continue
                if unsuggested is None:
                    older_forms.add(text)
                else:
                    forms[unsuggested or (nosuggest_byte != b"" and nosuggest_byte in continuation)].add(text)
    # An older spelling that is also today's word ("facto") stays suggested.
    forms[True] |= older_forms - forms[False]

    os.makedirs(out, exist_ok=True)
    for unsuggested, suffix in ((False, "forms"), (True, "unsuggested")):
        words = forms[unsuggested] | (forms[True] if not unsuggested else set())
        with open(os.path.join(out, f"{name}.{suffix}.txt"), "w", encoding="utf-8") as f:
            for word in sorted(words):
                f.write(word + "\n")
    with open(os.path.join(out, f"{name}.replacements.txt"), "w", encoding="utf-8") as f:
        for typed, meant in replacements:
            f.write(f"{typed}\t{meant}\n")
    print(f"{name}: {len(forms[False] | forms[True])} forms, {len(forms[True])} never suggested "
          f"({len(older_forms)} spelt as before 1990), {len(replacements)} common misspellings", file=sys.stderr)


if __name__ == "__main__":
    main()
