#pragma once

#include <QTreeWidget>

#include <optional>
#include <vector>

#include "hangul/PronunciationFile.h"

// ListViewPronunciation: the saved pairs in three columns (number, Korean
// text, pronunciation). It is the only store of the list while the program runs.
class PronunciationListView : public QTreeWidget {
    Q_OBJECT
public:
    explicit PronunciationListView(QWidget* parent = nullptr);

    // Numbered one more than the items there are now; numbers never change
    // afterwards, so removing items leaves gaps or repeats until the next load.
    void AddPair(const hangul::PronunciationPair& pair);
    // Replaces the whole list, numbered 1, 2, 3...
    void SetPairs(const std::vector<hangul::PronunciationPair>& pairs);
    std::vector<hangul::PronunciationPair> Pairs() const;

    std::optional<hangul::PronunciationPair> SelectedPair() const;
    void RemoveSelected();

signals:
    // Any double click on the list, with or without an item under it.
    void DoubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QTreeWidgetItem* MakeItem(int number, const hangul::PronunciationPair& pair) const;
    QTreeWidgetItem* SelectedItem() const;
};
