#pragma once
// Forward declarations of the control classes the page records hold by
// pointer: the Qt widgets and the program's own controls. A record includes
// this header and the class headers only where it uses a class.

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTimer;
class QToolButton;
class QWidget;
class TLineChart;
class TLineSeries;
class TMathImage;
class TStringGrid;
namespace platform {
class TRadioGroup;
}
