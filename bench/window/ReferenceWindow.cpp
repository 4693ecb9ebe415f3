// The start-up benchmark's reference: the main window's controls built in
// code with plain Qt, the least any program showing that window must do,
// its status bar sized to the desktop's font included.
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QWidget>

#include <algorithm>

int main() {
  int argc = 1;
  char name[] = "quorvane-reference";
  char* argv[] = {name, nullptr};
  QApplication application(argc, argv);

  QWidget window;
  window.setWindowTitle(QStringLiteral("Quorvane"));
  window.setGeometry(193, 141, 352, 333);
  window.setFixedWidth(352);
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(12);
  window.setFont(font);

  const struct {
    const char* Text;
    int Left, Top;
  } labels[] = {{"Frequency / Hz = 1193180", 32, 40},
                {"Tick / msec = 0.00083809651519469", 32, 64},
                {"Elapsed Time / msec = 0", 32, 88}};
  for (const auto& row : labels) {
    auto* label = new QLabel(QString::fromLatin1(row.Text), &window);
    label->move(row.Left, row.Top);
    label->resize(label->sizeHint());
  }
  auto* heading = new QLabel(QStringLiteral("Quorvane"), &window);
  QFont headingFont = heading->font();
  headingFont.setPixelSize(16);
  headingFont.setBold(true);
  heading->setFont(headingFont);
  heading->move(16, 8);
  heading->resize(heading->sizeHint());

  const struct {
    const char* Caption;
    int Left, Top;
  } buttons[] = {{"&Start", 56, 120}, {"Sto&p", 144, 120},  {"&Lap", 232, 120},
                 {"&Test", 56, 152},  {"&Clear", 144, 152}, {"E&xit", 232, 152}};
  for (const auto& row : buttons)
    (new QPushButton(QString::fromLatin1(row.Caption), &window))->setGeometry(row.Left, row.Top, 75, 25);

  auto* memo = new QPlainTextEdit(&window);
  QFont memoFont(QStringLiteral("Courier New"));
  memoFont.setPixelSize(12);
  memo->setFont(memoFont);
  memo->setReadOnly(true);
  memo->setLineWrapMode(QPlainTextEdit::NoWrap);
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memo->setGeometry(40, 184, 273, 128);

  // The bar shows the desktop's status-bar font and takes the height its
  // text needs in it (its panel's and the bar's frame of 3 and 2 pixels),
  // as the window must.
  auto* statusBar = new QStatusBar(&window);
  statusBar->setFont(QApplication::font("QStatusBar"));
  auto* panel = new QLabel(QStringLiteral("Xg"), statusBar);
  const int barHeight = std::max(19, panel->sizeHint().height() + 5);
  panel->clear();
  statusBar->addWidget(panel, 1);
  statusBar->setGeometry(0, 333 - 19, 352, barHeight);
  window.resize(352, 333 - 19 + barHeight);

  window.show();
  return QApplication::exec();
}
