#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "util/FileIo.h"

class MessageService;

// Whether a save may finish after the call returns.
enum class SaveTiming {
    Now,
    InBackground
};

// Reads and writes one of the program's data files, telling the user in plain
// words when that fails. A data file whose load failed is left untouched at the
// end of the run, so an emptied state never replaces stored data.
class DataFile {
public:
    // Below this, a save takes too little time to be worth a thread.
    static constexpr std::size_t kBackgroundBytes = 256 * 1024;

    enum class Load {
        Read,
        Missing,
        Failed
    };

    // A file larger than `maxBytes` is refused without being read.
    DataFile(MessageService& messages, QString path, QString description, std::uintmax_t maxBytes);
    // Waits for a save under way.
    ~DataFile();
    DataFile(const DataFile&) = delete;
    DataFile& operator=(const DataFile&) = delete;

    // On Read, `bytes` holds the file. On Failed the user has been told.
    Load Read(std::string& bytes);
    // For a file that was read but whose content is unusable: the user is told
    // and the file counts as failed, like one that could not be read.
    void ReportUnreadable(const QString& reason);
    // Atomic; false (and the user told) when the file could not be written.
    // Bytes the file already holds are not written again. When someone else
    // changed the file since this run read or wrote it, it is kept and the
    // bytes go beside it (see WriteBeside), where later writes follow them.
    // A save under way in the background is finished first.
    bool Write(std::string_view bytes);
    // The same, on a worker thread when the file is large, so that saving a
    // second after each change never stalls typing; the outcome is told on
    // this thread later. Bytes given while a save runs wait for it, and only
    // the newest are saved.
    void WriteInBackground(std::string bytes);
    // Waits for a background save and tells its outcome.
    void FinishBackgroundWrite();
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

    // What a save did; worked out away from the GUI where need be, told on it.
    struct Outcome {
        enum class Kind {
            Unchanged,
            Written,
            WrittenBeside,
            Failed
        } kind = Kind::Failed;
        QString path;  // written, or that could not be
        std::string error;
        Known known;
    };
    // Touches only the files and its arguments: safe on any thread.
    static Outcome Save(const QString& stored, const QString& target, const std::optional<Known>& known,
                        std::uintmax_t maxBytes, std::string_view bytes);
    static bool ChangedElsewhere(const QString& target, const Known& known, std::uintmax_t maxBytes);
    static QString FreePathBeside(const QString& stored);
    static Known KnownAfterWrite(const QString& path, std::string_view bytes);
    bool Apply(const Outcome& outcome);
    void StartBackgroundWrite(std::string bytes);
    void CollectBackgroundWrite();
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

    std::thread worker_;
    std::mutex workerMutex_;
    std::optional<Outcome> workerOutcome_;  // guarded by workerMutex_
    std::optional<std::string> waiting_;    // the newest bytes given while the worker ran
    // Receives the worker's "done" on the GUI thread; gone with this object.
    std::unique_ptr<QObject> workerDone_ = std::make_unique<QObject>();
};
