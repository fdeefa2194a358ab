#pragma once

#include <QDialog>

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QRadioButton;
struct AppState;

// "Elenchi puntati e numerati": entries typed one by one (Enter adds, a double click takes one
// back) become a bulleted or numbered list in SelectionBuffer.
class ElenchiFrm final : public QDialog {
    Q_OBJECT
public:
    explicit ElenchiFrm(AppState& state, QWidget* parent = nullptr);
    // Opens on the entries and the kind of an existing list.
    void setEntries(const QStringList& entries, bool bulleted);

private:
    void createControls();
    void createLayout();
    void connectControls();
    bool addEntry();
    void takeBack(QListWidgetItem* item);
    void confirm();

    AppState& state_;

    QRadioButton* TipoOpt_0 = nullptr;  // "Puntato"
    QRadioButton* TipoOpt_1 = nullptr;  // "Numerato"
    QLineEdit* VoceTxt = nullptr;
    QListWidget* ElencoLst = nullptr;
};
