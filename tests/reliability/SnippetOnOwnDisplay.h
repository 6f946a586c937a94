#pragma once

// The real program on a test's own X server: its data files to start from,
// and a snippet added as a user adds one.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "support/OwnXServer.h"
#include "support/TempDir.h"

inline const std::string kUtf8Mark = "\xEF\xBB\xBF";

// Whether `holds` comes true within `timeout`: a loaded machine may take
// seconds where an idle one takes a fraction.
inline bool Eventually(const std::function<bool()>& holds, std::chrono::milliseconds timeout = std::chrono::seconds(10))
{
    const auto until = std::chrono::steady_clock::now() + timeout;
    while (!holds()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

// A storage box holding "um"; the other files as a first start leaves them.
inline void WriteDataFilesWithOneSnippet(const TempDir& folder)
{
    folder.Write("tavorin_memo.ini", kUtf8Mark + "um\r\n");
    folder.Write("tavorin_pronunciation.ini", "");
    folder.Write("tavorin.ini", "");
    folder.Write("tavorin_apps.ini", "gedit\r\n");
}

// Types `text` into the program's editor, which copies it, and presses the
// storage box's paste button.
inline void AddSnippet(const OwnXServer& x, const std::string& window, const std::string& text)
{
    const std::string width = x.Xdotool("getwindowgeometry --shell " + window + " | sed -n 's/^WIDTH=//p'");
    ASSERT_FALSE(width.empty());
    // No window manager gives the focus: the test does.
    x.Xdotool("windowraise " + window + " windowfocus --sync " + window);
    x.Xdotool("mousemove --window " + window + " 450 300 click 1");
    x.Xdotool("key --delay 40 ctrl+a Delete");
    x.Xdotool("type --delay 40 " + text);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    x.Xdotool("mousemove --window " + window + " " + std::to_string(std::stoi(width) - 70) + " 40 click 1");
}
