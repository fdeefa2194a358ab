/*
 * Declares the Qt-backed implementation of the Platform interface, which overrides the dialogs,
 * menus, program and address starting, lock-key, font, help, window and printing calls. It holds
 * two pieces of state across calls: lastFolder_, the folder where the next file dialog opens, and
 * helpViewer_, a callable the program hands in through setHelpViewer. ScriptedPlatform also builds
 * a throwaway QtPlatform for startProgram when no start result is scripted.
 */
#pragma once

#include "platform/Platform.h"

#include <functional>

// The real platform layer on Qt.
class QtPlatform final : public Platform {
public:
    Answer messageBox(QWidget* parent, const QString& title, const QString& text, Icon icon,
                      Buttons buttons) override;
    int choice(QWidget* parent, const QString& title, const QString& text, Icon icon,
               const QStringList& buttons) override;
    std::optional<QString> inputBox(QWidget* parent, const QString& prompt, const QString& title,
                                    const QString& defaultText) override;
    QString openFileName(QWidget* parent, const FileRequest& request) override;
    QString saveFileName(QWidget* parent, const FileRequest& request) override;
    QString chooseFolder(QWidget* parent, const QString& title, const QString& start) override;
    int runDialog(QDialog& dialog) override;
    void popupMenu(QMenu& menu, const QPoint& globalPos) override;
    // ScriptedPlatform calls this on a freshly default-constructed QtPlatform, so this call cannot
    // depend on lastFolder_ or a help viewer having been set.
    int startProgram(const QString& program, const QStringList& arguments) override;
    bool openUrl(const QString& url) override;
    LockKeys lockKeys() override;
    QStringList scalableFontFamilies() override;
    std::optional<QFont> chooseFont(QWidget* parent, const QFont& initial) override;
    void showHelp(QWidget* parent, const QString& topic) override;
    void showWindow(QWidget& window) override;
    bool printDialog(QWidget* parent, QPrinter& printer) override;
    bool startNewWindow(const QStringList& arguments) override;

    // The help window belongs to a room above this layer: the program hands it in.
    using HelpViewer = std::function<void(QWidget* parent, const QString& topic)>;
    // Replaces any viewer set earlier; the argument is moved in, so an empty std::function can be
    // set as well.
    void setHelpViewer(HelpViewer viewer) { helpViewer_ = std::move(viewer); }

private:
    QString lastFolder() const;

    QString lastFolder_;  // where the next file dialog opens
    HelpViewer helpViewer_;
};
