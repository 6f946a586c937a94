#pragma once

// The font names the program asks for are Windows fonts. Where they are not
// installed, each is drawn with an installed face of the same kind, so that
// the eight choices of the font box look like eight different fonts and a
// tilde never looks like a macron. Does nothing where the fonts exist.
void UseInstalledEquivalentsOfWindowsFonts();
