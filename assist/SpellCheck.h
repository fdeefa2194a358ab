#pragma once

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

// Spell checking of the lines on screen while the author pauses: misspelt words get a red
// squiggle; the editor's context menu on one offers suggestions and "Aggiungi al dizionario".
// The dictionary loads in a worker thread; typing only restarts the idle timer.
class SpellCheck final : public QObject {
    Q_OBJECT
public:
    static constexpr int IdleMs = 400;
    static constexpr long MostBytes = 256 * 1024;

    explicit SpellCheck(Workbench& bench);
    ~SpellCheck() override;

    void setEnabled(bool on);
    bool isEnabled() const { return enabled_; }
    // Loads the dictionary now (tests) instead of in the worker thread.
    void useSpeller(std::unique_ptr<Speller> speller);
    // Checks the lines on screen now.
    void checkVisible();
    // The personal word list in the user's data folder.
    static QString personalListPath();

Q_SIGNALS:
    void checked();

private:
    void schedule();
    void loadInBackground();
    bool showMenu(QContextMenuEvent& event, QWidget* target);
    void fillMenu(QMenu& menu, long from, long to, const QString& word);
    void replaceWord(long from, long to, const QString& suggestion);

    Workbench& bench_;
    QTimer idle_;
    std::unique_ptr<Speller> speller_;
    bool enabled_ = true;
    bool loading_ = false;
    QPointer<QThread> loader_;
};
