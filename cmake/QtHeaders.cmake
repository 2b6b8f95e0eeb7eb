# The Qt headers that the window and test sources include. They are many
# times the size of our own code, so each group of targets compiles them once
# into a precompiled header that its other targets reuse.
set(MOLAN_QT_HEADERS
  <QAccessible> <QApplication> <QClipboard> <QComboBox> <QGroupBox> <QImage> <QKeyEvent> <QLabel>
  <QLineEdit> <QMouseEvent> <QPainter> <QPlainTextEdit> <QPushButton> <QRadioButton>
  <QRegularExpression> <QScrollBar> <QString> <QStringList> <QWidget>)

# molan_share_qt_headers(owner [HEADERS extra...] USERS target...): owner
# builds the precompiled header, the users reuse it.
function(molan_share_qt_headers owner)
  cmake_parse_arguments(ARG "" "" "HEADERS;USERS" ${ARGN})
  target_precompile_headers(${owner} PRIVATE ${MOLAN_QT_HEADERS} ${ARG_HEADERS})
  foreach(user IN LISTS ARG_USERS)
    if(TARGET ${user})
      target_precompile_headers(${user} REUSE_FROM ${owner})
    endif()
  endforeach()
endfunction()
