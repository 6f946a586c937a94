#include "platform/Shell.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "Version.h"
#include "util/Text.h"
#include "util/TextCodec.h"
#include "util/kestrune.h"

extern char** environ;

namespace platform {

namespace {

bool IsExecutableOnPath(const std::string& program)
{
    const char* pathEnv = std::getenv("PATH");
    if (!pathEnv) return false;
    const std::string path = pathEnv;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = path.find(':', start);
        const std::string dir = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!dir.empty() && ::access((dir + "/" + program).c_str(), X_OK) == 0) return true;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return false;
}

// Starts a program with an argument vector (never through a shell) and reaps
// it in the background, so no zombie is left and nothing waits for it.
bool SpawnDetached(const std::vector<std::string>& argv)
{
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
#ifdef POSIX_SPAWN_SETSID
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID);
#endif
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, args[0], nullptr, &attr, args.data(), environ);
    posix_spawnattr_destroy(&attr);
    if (rc != 0) return false;
    std::thread([pid] {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    }).detach();
    return true;
}

// The desktop's text editor, the counterpart of Notepad.
std::string TextEditor()
{
    static const char* const kEditors[] = {"gnome-text-editor", "gedit",   "kate", "kwrite", "mousepad", "pluma", "xed",
                                           "featherpad",        "leafpad", "geany"};
    for (const char* editor : kEditors) {
        if (IsExecutableOnPath(editor)) return editor;
    }
    return {};
}

// A new, empty text file in the temporary folder, for a handler that needs a
// file to open; empty when none can be made.
std::string NewEmptyTextFile()
{
    const char* tmp = std::getenv("TMPDIR");
    std::string name = std::string(tmp && *tmp ? tmp : "/tmp") + "/tavorin-memo-XXXXXX.txt";
    const int fd = ::mkstemps(name.data(), 4);
    if (fd < 0) return {};
    ::close(fd);
    return name;
}

bool IsNotepad(const std::u16string& target)
{
    const std::u16string lower = text::AsciiLower(target);
    return lower == u"notepad" || lower == u"notepad.exe";
}

}  // namespace

std::u16string GetAppDir()
{
    char buffer[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0) return {};
    std::string path(buffer, static_cast<std::size_t>(n));
    const std::size_t slash = path.rfind('/');
    path = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    if (!path.empty() && path.back() == '/') path.pop_back();
    return codec::DecodeFileName(path);
}

std::u16string GetFileVersionText()
{
    // ELF files carry no version resource: the build stamps the number in.
    return text::FromAscii(TAVORIN_FILE_VERSION);
}

std::u16string GetVersionText()
{
    return kestrune::VersionTextOf(GetFileVersionText());
}

bool OpenWithShell(const std::u16string& target, const std::u16string& parameters)
{
    if (target.empty()) return false;
    if (IsNotepad(target)) {
        std::string file = codec::EncodeUtf8(parameters);
        if (const std::string editor = TextEditor(); !editor.empty())
            return file.empty() ? SpawnDetached({editor}) : SpawnDetached({editor, file});
        // No known editor: the desktop's handler for text files, which needs a
        // file even for a new memo.
        if (!IsExecutableOnPath("xdg-open")) return false;
        if (file.empty()) file = NewEmptyTextFile();
        return !file.empty() && SpawnDetached({"xdg-open", file});
    }
    const std::string utf8Target = codec::EncodeUtf8(target);
    const bool looksLikeProgram = utf8Target.find("://") == std::string::npos
                                  && utf8Target.find('/') == std::string::npos && IsExecutableOnPath(utf8Target);
    if (looksLikeProgram) {
        return parameters.empty() ? SpawnDetached({utf8Target})
                                  : SpawnDetached({utf8Target, codec::EncodeUtf8(parameters)});
    }
    // Web addresses and files: the desktop's default handler.
    return SpawnDetached({"xdg-open", utf8Target});
}

}  // namespace platform
