#pragma once

#include "assist/SpellText.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <memory>

class QContextMenuEvent;
class QMenu;
class QThread;
class QWidget;
class Speller;
struct Workbench;

// Spell checking of what is on screen while the author pauses: misspelt words get a red
// squiggle; the editor's context menu on one offers suggestions and "Aggiungi al dizionario".
// The dictionary loads in a worker thread; typing only restarts the idle timer. Only the part
// of each row in view is read (a long line is not read whole), and the words are looked up a
// slice of SliceMs at a time, with the events let through between slices; a change stops it.
class SpellCheck final : public QObject {
    Q_OBJECT
public:
    static constexpr int IdleMs = 400;
    // Read either side of what is in view, so that a word cut by the edge is whole.
    static constexpr long SlackBytes = 64;
    // No word is longer: a longer run of letters is not given to the dictionary.
    static constexpr qsizetype LongestWord = 64;
    static constexpr qint64 SliceMs = 4;

    explicit SpellCheck(Workbench& bench);
    ~SpellCheck() override;

    void setEnabled(bool on);
    bool isEnabled() const { return enabled_; }
    // Loads the dictionary now (tests) instead of in the worker thread.
    void useSpeller(std::unique_ptr<Speller> speller);
    // Checks what is on screen now: the first slice at once, the rest after the events.
    void checkVisible();
    // Tests: the time of a slice; how many words the last slice looked up, and how many
    // slices the last check took.
    void setSliceMs(qint64 ms) { sliceMs_ = ms; }
    qsizetype lastSliceWords() const { return lastSliceWords_; }
    int lastCheckSlices() const { return slices_; }
    // The words and the bytes of the page the last check read.
    qsizetype lastCheckWords() const { return words_; }
    qsizetype lastCheckBytes() const { return bytesRead_; }
    bool isChecking() const { return !pending_.isEmpty(); }
    // The personal word list in the user's data folder.
    static QString personalListPath();

Q_SIGNALS:
    void checked();

private:
    struct Pending {
        long from = 0;  // the range whose marks this check replaces
        long to = 0;
        long textAt = 0;  // where `utf8` starts in the document
        QByteArray utf8;
        QString text;
        QList<SpellWord> words;
        qsizetype next = 0;
    };
    void runSlice();
    void stopChecking();
    void schedule();
    void loadInBackground();
    bool showMenu(QContextMenuEvent& event, QWidget* target);
    void fillMenu(QMenu& menu, long from, long to, const QString& word);
    void replaceWord(long from, long to, const QString& suggestion);

    Workbench& bench_;
    QTimer idle_;
    QTimer slice_;
    QList<Pending> pending_;
    qint64 sliceMs_ = SliceMs;
    qsizetype lastSliceWords_ = 0;
    int slices_ = 0;
    qsizetype words_ = 0;
    qsizetype bytesRead_ = 0;
    std::unique_ptr<Speller> speller_;
    bool enabled_ = true;
    bool loading_ = false;
    QPointer<QThread> loader_;
};
