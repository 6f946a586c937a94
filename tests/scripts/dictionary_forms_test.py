#!/usr/bin/env python3
"""Runs scripts/dictionary-forms.py on a small dictionary and reads the word
lists it writes.

  dictionary_forms_test.py PATH/TO/dictionary-forms.py
"""
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = None

AFFIX = """SET UTF-8
FLAG UTF-8
NOSUGGEST !
FORBIDDENWORD *
SFX p Y 1
SFX p ão ões ão
SFX s Y 1
SFX s 0 s [^s]
"""

# As Portugal's dictionary writes them: the spelling from before the 1990
# reform in the word's description.
WORDS = """6
ação/p\t[PREAO90=acção,CAT=nc,G=f,N=s]
facto/s\t[CAT=nc,G=m,N=s]
fato/s\t[PREAO90=facto,CAT=nc,G=m,N=s]
eletricamente\t[$elétrico$PREAO90=electricamente,CAT=adj$FSEM=mente,CAT=adv]
casa/s
vêem/*
"""


class DictionaryForms(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        base = os.path.join(cls.folder.name, "pt_PT")
        with open(base + ".aff", "w", encoding="utf-8") as f:
            f.write(AFFIX)
        with open(base + ".dic", "w", encoding="utf-8") as f:
            f.write(WORDS)
        out = os.path.join(cls.folder.name, "out")
        subprocess.run([sys.executable, SCRIPT, base, out], check=True, stderr=subprocess.DEVNULL)

        def read(suffix):
            with open(os.path.join(out, f"pt_PT.{suffix}.txt"), encoding="utf-8") as f:
                return set(f.read().split())

        cls.known = read("forms")
        cls.unsuggested = read("unsuggested")

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def test_every_form_of_todays_words_is_known_and_suggested(self):
        for word in ("ação", "ações", "facto", "factos", "fato", "fatos", "eletricamente", "casa", "casas"):
            self.assertIn(word, self.known)
            self.assertNotIn(word, self.unsuggested)

    def test_older_spelling_takes_the_words_affixes_and_is_never_suggested(self):
        for word in ("acção", "acções", "electricamente"):
            self.assertIn(word, self.known)
            self.assertIn(word, self.unsuggested)

    def test_older_spelling_that_is_todays_word_too_stays_suggested(self):
        self.assertNotIn("facto", self.unsuggested)

    def test_forbidden_word_is_left_out(self):
        self.assertNotIn("vêem", self.known)


if __name__ == "__main__":
    SCRIPT = sys.argv.pop(1)
    unittest.main()
