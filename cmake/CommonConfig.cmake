# One place for the language standard, warnings and Qt defines shared by every target.
add_library(zenfo_common INTERFACE)
target_compile_features(zenfo_common INTERFACE cxx_std_20)
# Designated initializers leave the other fields to their defaults on purpose; g++ 12 still
# warns about them as missing.
target_compile_options(zenfo_common INTERFACE -Wall -Wextra -Wshadow -Woverloaded-virtual
                       -Wnon-virtual-dtor -Wno-missing-field-initializers)
target_compile_definitions(zenfo_common INTERFACE
  QT_NO_URL_CAST_FROM_STRING
  QT_NO_FOREACH)

option(ZENFO_WERROR "Treat every compiler warning as an error (the test build and CI)" OFF)
if(ZENFO_WERROR)
  target_compile_options(zenfo_common INTERFACE -Werror)
endif()

# Precompiled headers: Qt and the editor component are most of what every file compiles.
set(ZENFO_PCH_CORE <QByteArray> <QList> <QObject> <QString> <QStringList> <QStringView>)
set(ZENFO_PCH_WIDGETS ${ZENFO_PCH_CORE} <QCheckBox> <QComboBox> <QDialog> <QKeyEvent> <QLabel>
    <QLineEdit> <QListWidget> <QPushButton> <QRadioButton> <QWidget> <Qsci/qsciscintilla.h>)
