#pragma once

#include "kit/ResultDialog.h"

#include <QStringList>
#include <array>

class ImageButton;
class Platform;
class QLabel;
class QLayout;
class QListWidget;
class QListWidgetItem;
class QPushButton;
struct AppState;

// "Stile pagina": the fonts for web pages (WebFonts) and one STYLE block in the document's
// head that gives groups of tags a font list and a size. Works on the document it is made from;
// OK hands it back, with the block when there is one.
class StyleSheetDialog final : public ResultDialog {
    Q_OBJECT
public:
    // The object name tests and the menu table find the window by.
    static inline const QString ObjectName = QStringLiteral("StyleFrm");
    StyleSheetDialog(AppState& state, Platform& platform, QString document,
                     QWidget* parent = nullptr);

private:
    void createControls();
    void createSample();
    QWidget* createFontsFrame();
    QLayout* createTagsRow();
    void createLayout();
    void sizeLists();
    void connectControls();
    void fillLists();
    ImageButton* cmdImg(int oddIndex) const { return cmdImg_[oddIndex / 2]; }

    void showSample(QListWidgetItem* item);
    void addFont();
    void removeFont();
    void resizeSample(bool larger);
    void showSampleSize();
    void configureTags();
    void confirm();

    AppState& state_;
    Platform& platform_;
    QString document_;
    QStringList StyleRules;

    QListWidget* FontsLst = nullptr;
    QListWidget* SelectLst = nullptr;
    QLabel* SampleLbl = nullptr;
    QLabel* MisuraFontLbl = nullptr;
    QListWidget* TagLst = nullptr;
    QListWidget* TagsOkLst = nullptr;
    QPushButton* InsTagCmd = nullptr;
    std::array<ImageButton*, 6> cmdImg_{};  // buttons 1, 3, 5, 7, 9, 11
};
