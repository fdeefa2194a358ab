#pragma once

#include <QString>
#include <QWidget>
#include <functional>

class QLabel;
class QTreeWidget;

// "Problemi": the findings of validation and of the link checkers, one row each. Activating a
// row (double click, Enter) goes to the place. It stays open beside the main window.
class ProblemsFrm final : public QWidget {
    Q_OBJECT
public:
    struct Row {
        QString file;  // full path; "" for the document in the editor
        int line = 0;
        int column = 0;
        QString kind;  // "Errore", "Avviso", "Collegamento"
        QString message;
    };
    using Jump = std::function<void(const Row&)>;

    ProblemsFrm(Jump jump, QWidget* parent = nullptr);

    // Replaces the rows of `source` ("Validazione", "Collegamenti", "Sito") by `rows`; the
    // rows of the other sources stay.
    void setRows(const QString& source, const QList<Row>& rows);
    int rowCount() const;
    QTreeWidget* list() const { return list_; }

private:
    void activate(int index);

    Jump jump_;
    QTreeWidget* list_ = nullptr;
    QLabel* summary_ = nullptr;
    QList<std::pair<QString, Row>> rows_;
};
