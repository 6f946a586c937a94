#pragma once

#include <QObject>

struct Services;
class PortugueseEditor;

// Opening a text file into the editor and saving the editor into one.
class EditorFiles : public QObject {
    Q_OBJECT
public:
    static const QString kFilter;

    EditorFiles(Services& services, PortugueseEditor& editor, QObject* parent = nullptr);

    void Open();
    void Save();

signals:
    // The full path of the file just opened or saved.
    void FileShown(const QString& path);

private:
    Services& services_;
    PortugueseEditor& editor_;
};
