#pragma once

#include <QString>

#include <cstdint>
#include <string>
#include <string_view>

class MessageService;

// Reads and writes one of the program's data files, telling the user in plain
// words when that fails. A data file whose load failed is left untouched at the
// end of the run, so an emptied state never replaces stored data.
class DataFile {
public:
    enum class Load { Read, Missing, Failed };

    // A file larger than `maxBytes` is refused without being read.
    DataFile(MessageService& messages, QString path, QString description, std::uintmax_t maxBytes);

    // On Read, `bytes` holds the file. On Failed the user has been told.
    Load Read(std::string& bytes);
    // For a file that was read but whose content is unusable: the user is told
    // and the file counts as failed, like one that could not be read.
    void ReportUnreadable(const QString& reason);
    // Atomic; false (and the user told) when the file could not be written.
    bool Write(std::string_view bytes);
    // For a file whose load failed: writes `bytes` into "<name> (n).<ext>"
    // beside it, n the first free number, and tells the user where.
    bool WriteBeside(std::string_view bytes);

    const QString& Path() const { return path_; }
    bool LoadFailed() const { return loadFailed_; }
    // A successful reload makes the file writable again.
    void ClearLoadFailure() { loadFailed_ = false; }

private:
    MessageService& messages_;
    QString path_;
    QString description_;
    std::uintmax_t maxBytes_;
    bool loadFailed_ = false;
};
