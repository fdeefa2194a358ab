#pragma once

#include "kit/ResultDialog.h"

class Platform;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QRadioButton;

// "Elenchi puntati e numerati": entries typed one by one (Enter adds, a double click takes one
// back) become a bulleted or numbered list, handed back. An entry still in the field on
// OK is added too.
class ListDialog final : public ResultDialog {
    Q_OBJECT
public:
    // The object name tests and the menu table find the window by.
    static inline const QString ObjectName = QStringLiteral("ElenchiFrm");
    ListDialog(Platform& platform, QWidget* parent = nullptr);
    // Opens on the entries and the kind of an existing list.
    void setEntries(const QStringList& entries, bool bulleted);

private:
    void createControls();
    void createLayout();
    void connectControls();
    bool addEntry();
    void takeBack(QListWidgetItem* item);
    QStringList entries() const;
    void confirm();

    QStringList opened_;  // the entries the dialog opened on

    QRadioButton* TipoOpt_0 = nullptr;  // "Puntato"
    QRadioButton* TipoOpt_1 = nullptr;  // "Numerato"
    QLineEdit* VoceTxt = nullptr;
    QListWidget* ElencoLst = nullptr;
};
