#pragma once

#include <QHash>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>

class QLabel;
class QTreeWidget;

// "Problemi": the findings of validation and of the link checkers, one row each. Activating a
// row (double click, Enter) goes to the place. It stays open beside the main window.
class ProblemsWindow final : public QWidget {
    Q_OBJECT
public:
    // The object name tests and the menu table find the window by.
    static inline const QString ObjectName = QStringLiteral("ProblemsFrm");
    struct Row {
        QString file;  // full path; "" for the document in the editor
        int line = 0;
        int column = 0;
        QString kind;  // "Errore", "Avviso", "Collegamento", "Nota" (about the check itself)
        QString message;
    };
    // Rows added to the list in one go; the others follow while the window thread is idle.
    static constexpr int RowsPerSlice = 200;
    using Jump = std::function<void(const Row&)>;

    ProblemsWindow(Jump jump, QWidget* parent = nullptr);

    // Replaces the rows of `source` ("Validazione", "Collegamenti", "Sito") by `rows`; the
    // rows of the other sources stay. `unlisted`: problems of the source found but not listed.
    void setRows(const QString& source, const QList<Row>& rows, qsizetype unlisted = 0);
    QList<Row> rows(const QString& source) const;
    // Rows shown so far; the list fills a slice at a time.
    int rowCount() const;
    // Adds the next slice of rows to the list; false when the list is complete.
    bool fillSlice();
    QTreeWidget* list() const { return list_; }

private:
    void activate(int index);

    Jump jump_;
    QTreeWidget* list_ = nullptr;
    QLabel* summary_ = nullptr;
    QList<std::pair<QString, Row>> rows_;
    QHash<QString, qsizetype> unlisted_;
    QTimer filling_;
};
