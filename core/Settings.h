#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

// An on/off option of the settings file. Only the exact text "SI" in the file is on; any other
// text but "NO" is off too, and goes back into the file as it was read until the option is set.
class OptionFlag {
public:
    constexpr OptionFlag(bool on = false)
        : on_(on)
    {
    }
    bool isOn() const { return on_; }
    void set(bool on)
    {
        on_ = on;
        oddText_.reset();
    }
    // For the settings file alone: the option as read, and the odd text it was read from.
    static OptionFlag read(bool on, std::optional<QString> oddText)
    {
        OptionFlag flag(on);
        flag.oddText_ = std::move(oddText);
        return flag;
    }
    const std::optional<QString>& oddText() const { return oddText_; }

private:
    bool on_;
    std::optional<QString> oddText_;
};

// The options of the menus, kept in the settings file.
struct Options {
    OptionFlag htmlToolbar{true};
    OptionFlag editorToolbar{true};
    OptionFlag formToolbar{true};
    OptionFlag statusBar{true};
    OptionFlag accentConversion{false};
    OptionFlag saveOnExit{true};
};

// What a new page is given by "Inizializza Documento" until the author changes it.
struct DocInitDefaults {
    QString author;
    QString title;
    QString description;
    QString keywords;
};

// The values of the settings file, typed.
struct EditorSettings {
    std::array<QString, 3> browserPaths;
    DocInitDefaults docInit;
    Options options;
    // The file was there at start-up but could not be read: the defaults are in use, and the
    // file is never written over, so what it holds is not lost.
    bool unread = false;
};

// The settings file Editor.ini: thirteen CR LF lines in a fixed order, single-byte code page.
namespace Settings {

// Receives each failing step: the error number and its description. The caller shows it.
using ErrorSink = std::function<void(int number, const QString& description)>;

inline const QString FileName = QStringLiteral("Editor.ini");

// The folder that holds Editor.ini: the user's config folder, or the one set for tests.
QString folder();
void setFolderOverride(const QString& folder);
QString filePath();

// The thirteen values in file order, options as "SI" or "NO".
QStringList values(const EditorSettings& settings);
// An option is on only as "SI"; anything else in its line is off.
void setValues(EditorSettings& settings, const QStringList& lines);
// The whole file text: each value followed by CR LF.
QString fileText(const EditorSettings& settings);
// The thirteen values a file's bytes hold (missing lines are empty), and the bytes that hold
// `values`: Windows-1252, or UTF-8 after a byte order mark when that code page cannot hold
// them. A line break inside a value is written as a blank.
QStringList parseFile(const QByteArray& bytes);
QByteArray fileBytes(const QStringList& values);

// Fills the tables from the file; a missing file means defaults and writing them at once.
void LoadSettings(EditorSettings& settings, const ErrorSink& onError);
// Writes the values to the file, creating its folder when missing.
void SaveSettings(const EditorSettings& settings, const ErrorSink& onError);

}  // namespace Settings
