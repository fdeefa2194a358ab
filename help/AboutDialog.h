#pragma once

#include "help/SysInfo.h"

#include <QDialog>
#include <QLabel>
#include <functional>
#include <optional>

class ImageButton;
class Platform;
class QLayout;

// A label that acts like a link: the hand pointer, a left click, or Enter or Space while it
// has the keyboard focus. Other mouse buttons do nothing.
class LinkLabel final : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(QWidget* parent = nullptr);

Q_SIGNALS:
    void activated();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// The about box: title, version, description, the author's contact line (a mail link), the
// author's web site (the globe), the legal notice, "Chiude" and "Informazioni sul sistema".
class AboutDialog final : public QDialog {
    Q_OBJECT
public:
    // The object name tests and the menu table find the window by.
    static inline const QString ObjectName = QStringLiteral("InfoFrm");
    using SysInfoLookup = std::function<std::optional<SysInfo::Program>()>;

    AboutDialog(Platform& platform, const QString& programTitle, QWidget* parent = nullptr);

    // Where the system information program is looked for; the real PATH unless replaced.
    void setSysInfoLookup(SysInfoLookup lookup) { sysInfoLookup_ = std::move(lookup); }

    // Starts the system information program, or says that there is none.
    void StartSysInfo();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLayout* buildHeader();
    QLayout* buildLinks();
    QLabel* disclaimer();
    void openAddress(const QString& url);
    void placeByMainWindow();

    Platform& platform_;
    QString programTitle_;
    SysInfoLookup sysInfoLookup_;
    LinkLabel* mailLink_ = nullptr;
    LinkLabel* webLink_ = nullptr;
    ImageButton* close_ = nullptr;
    ImageButton* sysInfo_ = nullptr;
};
