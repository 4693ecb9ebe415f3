// The window benchmarks' reference: the main window's controls built in
// code with plain Qt, the least any program showing that window must do,
// its status bar sized to the desktop's font included. Places, sizes,
// captions and fonts come from the stored layout (StoredMainLayout.h).
// Lap appends a line of the program's length to the log, as a bare program
// would: the text edit's own append, nothing else shown.
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QWidget>

#include <algorithm>
#include <map>
#include <string_view>

#include "bench/window/StoredMainLayout.h"
#include "forms/WindowFrame.h"

namespace {

using namespace Quorvane;
using namespace Quorvane::Bench;

// The block's own font, where it names one; else it keeps its parent's.
void SetFont(QWidget& widget, const TStoredComponent& component) {
  if (Text(component, "FontName").empty()) return;
  QFont font(QString::fromStdString(Text(component, "FontName")));
  font.setPixelSize(-Integer(component, "FontHeight"));
  font.setBold(Contains(component, "FontStyle", "fsBold"));
  widget.setFont(font);
}

QString Caption(const TStoredComponent& component) { return QString::fromStdString(Text(component, "Caption")); }

// What the program writes into the value labels as it starts, with the
// stored counter's figures.
const std::map<std::string_view, const char*> ValueTexts = {{"Label1", "Frequency / Hz = 1193180"},
                                                            {"Label2", "Tick / msec = 0.00083809651519469"},
                                                            {"Label3", "Elapsed Time / msec = 0"}};

}  // namespace

int main() {
  int argc = 1;
  char name[] = "quorvane-reference";
  char* argv[] = {name, nullptr};
  QApplication application(argc, argv);

  const TStoredComponent& form = StoredMainLayout().Components.front();
  QWidget window;
  window.setWindowTitle(Caption(form));
  const int clientHeight = WindowFrame::ClientHeight(Integer(form, "Height"));
  window.setGeometry(Integer(form, "Left"), Integer(form, "Top"), WindowFrame::ClientWidth(Integer(form, "Width")),
                     clientHeight);
  window.setMinimumWidth(WindowFrame::ClientWidth(Integer(form, "MinWidth")));
  window.setMaximumWidth(WindowFrame::ClientWidth(Integer(form, "MaxWidth")));
  SetFont(window, form);

  QPushButton* lap = nullptr;
  QPlainTextEdit* log = nullptr;
  for (const TStoredComponent* stored : ComponentsInTabOrder()) {
    const QRect place(Integer(*stored, "Left"), Integer(*stored, "Top"), Integer(*stored, "Width"),
                      Integer(*stored, "Height"));
    if (stored->ClassName == "TLabel") {
      const auto value = ValueTexts.find(stored->Name);
      auto* label = new QLabel(value == ValueTexts.end() ? Caption(*stored) : QString::fromLatin1(value->second), &window);
      SetFont(*label, *stored);
      label->move(place.topLeft());
      label->resize(label->sizeHint());
    } else if (stored->ClassName == "TButton") {
      auto* button = new QPushButton(Caption(*stored), &window);
      button->setGeometry(place);
      if (stored->Name == "btnLap") lap = button;
    } else if (stored->ClassName == "TMemo") {
      auto* memo = new QPlainTextEdit(&window);
      SetFont(*memo, *stored);
      memo->setReadOnly(Boolean(*stored, "ReadOnly"));
      if (!Boolean(*stored, "WordWrap")) memo->setLineWrapMode(QPlainTextEdit::NoWrap);
      const std::string bars = Text(*stored, "ScrollBars");
      memo->setVerticalScrollBarPolicy(bars == "ssVertical" || bars == "ssBoth" ? Qt::ScrollBarAlwaysOn
                                                                                : Qt::ScrollBarAlwaysOff);
      memo->setHorizontalScrollBarPolicy(bars == "ssHorizontal" || bars == "ssBoth" ? Qt::ScrollBarAlwaysOn
                                                                                    : Qt::ScrollBarAlwaysOff);
      memo->setGeometry(place);
      log = memo;
    } else if (stored->ClassName == "TStatusBar") {
      // The bar shows the desktop's status-bar font and takes the height its
      // text needs in it (its panel's and the bar's frame of 3 and 2
      // pixels), at least its stored one, as the window must.
      auto* statusBar = new QStatusBar(&window);
      statusBar->setFont(QApplication::font("QStatusBar"));
      auto* panel = new QLabel(QStringLiteral("Xg"), statusBar);
      const int barHeight = std::max(place.height(), panel->sizeHint().height() + 5);
      panel->clear();
      statusBar->addWidget(panel, 1);
      statusBar->setGeometry(place.left(), place.top(), place.width(), barHeight);
      window.resize(window.width(), clientHeight - place.height() + barHeight);
    }
  }

  // The milliseconds since the start, with the six decimals the program
  // shows of a nanosecond counter.
  QElapsedTimer started;
  started.start();
  if (lap != nullptr && log != nullptr) {
    QObject::connect(lap, &QPushButton::clicked, log, [&started, log] {
      log->appendPlainText(QStringLiteral("Lap: ") + QString::number(started.nsecsElapsed() / 1e6, 'f', 6));
    });
  }

  window.show();
  return QApplication::exec();
}
