#pragma once

#include <QObject>

class EditorPage;
class QAction;

// The enlarged editor area, switched by the editor menu's pmMagfyTextarea.
class EnlargedEditor : public QObject {
    Q_OBJECT
public:
    EnlargedEditor(EditorPage& page, QAction* pmMagfyTextarea, QObject* parent = nullptr);

    bool IsOn() const { return on_; }

public slots:
    void pmMagfyTextareaClick();

private:
    EditorPage& page_;
    QAction* mark_;
    bool on_ = false;
};
