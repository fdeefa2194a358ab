#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>

class Hunspell;

// A Hunspell dictionary plus the author's own word list (one word a line, UTF-8), which
// "Aggiungi al dizionario" extends. Answers are cached: a page repeats its words.
class Speller final {
public:
    // `dictionary`: the path without ".aff"/".dic"; `personalList`: may not exist yet.
    Speller(const QString& dictionary, const QString& personalList);
    ~Speller();
    Speller(const Speller&) = delete;
    Speller& operator=(const Speller&) = delete;

    // The Italian dictionary of the system.
    static QString defaultDictionary();

    // False when the dictionary could not be read; then every word is taken as right.
    bool isValid() const { return hunspell_ != nullptr; }
    bool check(const QString& word);
    QStringList suggest(const QString& word, int most = 8);
    // Adds the word for this session and to the personal list; false when the list cannot be
    // written (the word is still accepted for this session).
    bool addWord(const QString& word);

private:
    std::unique_ptr<Hunspell> hunspell_;
    QString personalList_;
    QHash<QString, bool> cache_;
};
