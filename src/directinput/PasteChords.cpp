/*
 * Picks the key chord that pastes into a window by looking its class up in a fixed table, with
 * Ctrl+V for a class that is not listed.
 */
#include "directinput/PasteChords.h"

#include <array>
#include <utility>

#include "util/Text.h"

namespace directinput {

namespace {

// X11 WM_CLASS class parts, in capitals. Windows consoles paste with Ctrl+V.
constexpr std::array<std::pair<std::u16string_view, PasteChord>, 19> kChords{{
    {u"XTERM", PasteChord::ShiftInsert},
    {u"UXTERM", PasteChord::ShiftInsert},
    {u"URXVT", PasteChord::ShiftInsert},
    {u"RXVT", PasteChord::ShiftInsert},
    {u"GNOME-TERMINAL", PasteChord::CtrlShiftV},
    {u"GNOME-TERMINAL-SERVER", PasteChord::CtrlShiftV},
    {u"KONSOLE", PasteChord::CtrlShiftV},
    {u"XFCE4-TERMINAL", PasteChord::CtrlShiftV},
    {u"MATE-TERMINAL", PasteChord::CtrlShiftV},
    {u"LXTERMINAL", PasteChord::CtrlShiftV},
    {u"QTERMINAL", PasteChord::CtrlShiftV},
    {u"TERMINATOR", PasteChord::CtrlShiftV},
    {u"TILIX", PasteChord::CtrlShiftV},
    {u"ALACRITTY", PasteChord::CtrlShiftV},
    {u"KITTY", PasteChord::CtrlShiftV},
    {u"FOOT", PasteChord::CtrlShiftV},
    {u"ORG.WEZFURLONG.WEZTERM", PasteChord::CtrlShiftV},
    {u"ORG.GNOME.CONSOLE", PasteChord::CtrlShiftV},
    {u"ORG.GNOME.PTYXIS", PasteChord::CtrlShiftV},
}};

}  // namespace

PasteChord PasteChordFor(const std::u16string& windowClass)
{
    // The table is in capitals and the comparison is exact, so the class is raised first: "kitty"
    // becomes "KITTY" and gives CtrlShiftV, while "kitty2" matches no row and gets CtrlV. A new
    // row must be in capitals too, or it never matches.
    const std::u16string wanted = text::AsciiUpper(windowClass);
    for (const auto& [name, chord] : kChords) {
        if (name == wanted) return chord;
    }
    return PasteChord::CtrlV;
}

}  // namespace directinput
