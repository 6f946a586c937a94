#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "util/FileIo.h"

class MessageService;

// Reads and writes one of the program's data files, telling the user in plain
// words when that fails. A data file whose load failed is left untouched at the
// end of the run, so an emptied state never replaces stored data.
class DataFile {
public:
    enum class Load {
        Read,
        Missing,
        Failed
    };

    // A file larger than `maxBytes` is refused without being read.
    DataFile(MessageService& messages, QString path, QString description, std::uintmax_t maxBytes);

    // On Read, `bytes` holds the file. On Failed the user has been told.
    Load Read(std::string& bytes);
    // For a file that was read but whose content is unusable: the user is told
    // and the file counts as failed, like one that could not be read.
    void ReportUnreadable(const QString& reason);
    // Atomic; false (and the user told) when the file could not be written.
    // Bytes the file already holds are not written again. When someone else
    // changed the file since this run read or wrote it, it is kept and the
    // bytes go beside it (see WriteBeside), where later writes follow them.
    bool Write(std::string_view bytes);
    // For a file whose load failed: writes `bytes` into "<name> (n).<ext>"
    // beside it, n the first free number, tells the user where, and makes
    // that file the one later writes go to.
    bool WriteBeside(std::string_view bytes);

    const QString& Path() const { return path_; }
    bool LoadFailed() const { return loadFailed_; }
    // A successful reload makes the file writable again.
    void ClearLoadFailure() { loadFailed_ = false; }

private:
    // The file as this run last read or wrote it.
    struct Known {
        fileio::FileStamp stamp;
        std::size_t hash = 0;
    };

    bool ChangedElsewhere() const;
    QString FreePathBeside() const;
    bool WriteAt(const QString& path, std::string_view bytes);
    void Remember(std::string_view bytes);

    MessageService& messages_;
    QString path_;
    // Where writes go: the file itself, or the one beside it that took this
    // run's data after a failed read or a change made elsewhere.
    QString target_;
    QString description_;
    std::uintmax_t maxBytes_;
    bool loadFailed_ = false;
    std::optional<Known> known_;
};
