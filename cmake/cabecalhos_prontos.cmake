# Precompiled headers. Most of a widget file's compile time is spent parsing the toolkit's
# and GoogleTest's headers again; each group of targets that shares its compile flags parses
# them once (the others take it with REUSE_FROM). The lists hold only headers that nearly
# every file of the group includes.
set(vereda_cabecalhos_qt
  <QApplication> <QWidget> <QLabel> <QPushButton> <QComboBox> <QLineEdit>
  <QPlainTextEdit> <QStatusBar> <QKeyEvent> <QBoxLayout> <QGridLayout> <QString>
  <functional> <memory> <optional> <string> <vector>)
set(vereda_cabecalhos_gtest <gtest/gtest.h> <string> <vector>)
set(vereda_cabecalhos_teste_qt ${vereda_cabecalhos_qt} <QTest> <QClipboard> <gtest/gtest.h>)
