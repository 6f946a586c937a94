#pragma once

#include <QString>

#include <memory>
#include <set>
#include <string>

class DataFile;
class MessageService;

// The user's own words ("사전에 추가"): a UTF-8 text file beside the other
// data files, one word a line, saved atomically at each addition.
class UserWords {
public:
    UserWords(MessageService& messages, QString path);
    ~UserWords();

    // Reads the file once; a missing file is an empty list.
    const std::set<std::u16string>& Words();
    // False (and the user told) when the file could not be written; the word
    // still counts this run.
    bool Add(const std::u16string& word);

private:
    std::unique_ptr<DataFile> file_;
    std::set<std::u16string> words_;
    bool read_ = false;
};
