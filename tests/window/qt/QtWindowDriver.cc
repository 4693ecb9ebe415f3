// The window driver on Qt: clicks and keys as QTest sends them to widgets,
// and what the widgets themselves hold.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSizeGrip>
#include <QStatusBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>

#include <cctype>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "forms/Form.h"
#include "forms/qt/QtAnnouncer.h"
#include "tests/window/Chord.h"
#include "tests/window/WindowDriver.h"
#include "tests/window/qt/WindowTestSupport.h"

namespace Quorvane::Testing {

namespace {

QWidget& Widget(TForm& form, std::string_view control) {
  return FindWidget<QWidget>(QtWidget(form), std::string(control));
}

TShownFont ShownFont(const QFont& font) {
  const QFontInfo drawn(font);
  return {font.family().toStdString(),  font.pixelSize(),  font.bold(),
          drawn.family().toStdString(), drawn.pixelSize(), drawn.fixedPitch()};
}

// The key sequence that presses the widget: a button's shortcut, a label's
// mnemonic where it has a buddy to give the focus to.
QKeySequence ShortcutOf(QWidget& widget) {
  if (auto* button = qobject_cast<QAbstractButton*>(&widget)) return button->shortcut();
  if (auto* label = qobject_cast<QLabel*>(&widget); label != nullptr && label->buddy() != nullptr)
    return QKeySequence::mnemonic(label->text());
  return {};
}

// The status bar's panels: the labels it holds.
QList<QLabel*> PanelsOf(const QStatusBar& bar) { return bar.findChildren<QLabel*>(); }

}  // namespace

bool ShowActive(QWidget& window) {
  window.show();
  window.activateWindow();
  return QTest::qWaitForWindowActive(&window);
}

void Click(TForm& form, std::string_view button) {
  FindWidget<QPushButton>(QtWidget(form), std::string(button)).click();
}

// The widget under the place takes the click, as the window system's would.
void ClickAt(TForm& form, int x, int y) {
  QWidget& window = QtWidget(form);
  QWidget* under = window.childAt(x, y);
  QWidget& target = under != nullptr ? *under : window;
  QTest::mouseClick(&target, Qt::LeftButton, {}, target.mapFrom(&window, QPoint(x, y)));
}

bool ShowActive(TForm& form) { return ShowActive(QtWidget(form)); }

void TypeAccessKey(char letter) {
  QTest::keyClick(QApplication::activeWindow(), static_cast<Qt::Key>(Qt::Key_A + (letter - 'a')), Qt::AltModifier);
}

// Shift+Tab reaches a widget as X's keyboard gives it: Backtab, with Shift.
void TypeTab(bool backwards) {
  QTest::keyClick(QApplication::focusWidget(), backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                  backwards ? Qt::ShiftModifier : Qt::NoModifier);
}

namespace {

// A key as Qt's keyboard gives it to a widget: its code, the modifiers held,
// and the text it types.
struct TQtKey {
  Qt::Key Key = Qt::Key_unknown;
  Qt::KeyboardModifiers Modifiers;
  QString Text;
};

TQtKey QtKey(std::string_view chord) {
  const TChord parsed = ParseChord(chord);
  TQtKey key;
  if (parsed.Ctrl) key.Modifiers |= Qt::ControlModifier;
  if (parsed.Shift) key.Modifiers |= Qt::ShiftModifier;
  if (parsed.Alt) key.Modifiers |= Qt::AltModifier;
  const std::pair<std::string_view, TQtKey> named[] = {
      {"Return", {Qt::Key_Return, {}, "\r"}}, {"Enter", {Qt::Key_Enter, Qt::KeypadModifier, "\r"}},
      {"Space", {Qt::Key_Space, {}, " "}},    {"Alt", {Qt::Key_Alt, {}, ""}},
      {"Home", {Qt::Key_Home, {}, ""}},       {"End", {Qt::Key_End, {}, ""}},
  };
  for (const auto& [name, named_key] : named) {
    if (parsed.Key == name) {
      key.Key = named_key.Key;
      key.Modifiers |= named_key.Modifiers;
      key.Text = named_key.Text;
    }
  }
  if (parsed.Key.size() == 1 && std::isalpha(static_cast<unsigned char>(parsed.Key[0]))) {
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(parsed.Key[0])));
    key.Key = static_cast<Qt::Key>(Qt::Key_A + (letter - 'A'));
    key.Text = QString(QChar::fromLatin1(parsed.Shift ? letter : static_cast<char>(std::tolower(letter))));
  }
  if (key.Key == Qt::Key_unknown) throw std::invalid_argument("no such key: " + std::string(chord));
  return key;
}

QWidget* FocusWidget() { return QApplication::focusWidget(); }

QPoint MiddleOf(const QWidget& widget) { return widget.rect().center(); }

}  // namespace

void TypeChord(std::string_view chord) {
  const TQtKey key = QtKey(chord);
  QTest::sendKeyEvent(QTest::Click, FocusWidget(), key.Key, key.Text, key.Modifiers);
}

void KeyDown(std::string_view chord) {
  const TQtKey key = QtKey(chord);
  QTest::sendKeyEvent(QTest::Press, FocusWidget(), key.Key, key.Text, key.Modifiers);
}

void KeyUp(std::string_view chord) {
  const TQtKey key = QtKey(chord);
  QTest::sendKeyEvent(QTest::Release, FocusWidget(), key.Key, key.Text, key.Modifiers);
}

// X repeats a held key as a release and a press, both marked as repeats.
void KeyRepeats(std::string_view chord, int times) {
  const TQtKey key = QtKey(chord);
  for (int i = 0; i < times; ++i) {
    QTest::simulateEvent(FocusWidget(), false, key.Key, key.Modifiers, key.Text, true);
    QTest::simulateEvent(FocusWidget(), true, key.Key, key.Modifiers, key.Text, true);
  }
}

// Queued as the window system queues them, then handled. Alt's keys go
// through the shortcut map, which QTest calls as the window system does,
// at once: well within the tenth of a second in which Qt's own shortcut
// would drop a second press.
void TypeQuickly(std::string_view chord, int times) {
  const TQtKey key = QtKey(chord);
  QWidget* focus = FocusWidget();
  for (int i = 0; i < times; ++i) {
    if (key.Modifiers.testFlag(Qt::AltModifier)) {
      QTest::keyClick(focus, key.Key, key.Modifiers);
      continue;
    }
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
      QCoreApplication::postEvent(focus, new QKeyEvent(type, key.Key, key.Modifiers, key.Text));
  }
  QCoreApplication::processEvents();
}

void MouseDown(TForm& form, std::string_view control) {
  QWidget& widget = Widget(form, control);
  QTest::mousePress(&widget, Qt::LeftButton, {}, MiddleOf(widget));
}

void MouseUp(TForm& form, std::string_view control) {
  QWidget& widget = Widget(form, control);
  QTest::mouseRelease(&widget, Qt::LeftButton, {}, MiddleOf(widget));
}

bool IsPushed(TForm& form, std::string_view button) {
  return FindWidget<QAbstractButton>(QtWidget(form), std::string(button)).isDown();
}

void Focus(TForm& form, std::string_view control) { Widget(form, control).setFocus(); }

std::vector<std::string> ClipboardLines() {
  std::vector<std::string> lines;
  for (const QString& line : QApplication::clipboard()->text().split('\n')) lines.push_back(line.toStdString());
  return lines;
}

bool WaitUntil(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, 10000); }

void Later(std::function<void()> action) { QTimer::singleShot(0, qApp, std::move(action)); }

void PressCloseBox(TForm& form) { QtWidget(form).close(); }

bool IsShown(TForm& form) { return QtWidget(form).isVisible(); }

void ResizeClientArea(TForm& form, int width, int height) {
  QtWidget(form).resize(width, height);
  QCoreApplication::processEvents();
}

// A top-level widget's pos() is its frame's corner, its size the client area's.
TPlace WindowPlace(TForm& form) {
  const QWidget& window = QtWidget(form);
  return {window.x(), window.y(), window.width(), window.height()};
}

TSizeLimits ClientLimits(TForm& form) {
  const QWidget& window = QtWidget(form);
  return {window.minimumWidth(), window.maximumWidth(), window.minimumHeight(), window.maximumHeight()};
}

std::string WindowCaption(TForm& form) { return QtWidget(form).windowTitle().toStdString(); }

TPlace PlaceOf(TForm& form, std::string_view control) {
  const QRect place = Widget(form, control).geometry();
  return {place.x(), place.y(), place.width(), place.height()};
}

bool StandsOnTheWindow(TForm& form, std::string_view control) {
  return Widget(form, control).parentWidget() == &QtWidget(form);
}

TTextSize TextSize(TForm& form, std::string_view control) {
  const QSize size = QFontMetrics(Widget(form, control).font())
                         .size(Qt::TextSingleLine, QString::fromStdString(ShownText(form, control)));
  return {size.width(), size.height()};
}

std::string ShownText(TForm& form, std::string_view control) {
  QWidget& widget = Widget(form, control);
  if (auto* label = qobject_cast<QLabel*>(&widget)) return label->text().toStdString();
  if (auto* button = qobject_cast<QAbstractButton*>(&widget)) return button->text().toStdString();
  if (auto* edit = qobject_cast<QPlainTextEdit*>(&widget)) return edit->toPlainText().toStdString();
  if (auto* bar = qobject_cast<QStatusBar*>(&widget); bar != nullptr && PanelsOf(*bar).size() == 1)
    return PanelsOf(*bar).front()->text().toStdString();
  throw std::runtime_error(std::string(control) + " shows no text of its own");
}

TMemoStyle MemoStyle(TForm& form, std::string_view memo) {
  const auto& box = FindWidget<QPlainTextEdit>(QtWidget(form), std::string(memo));
  return {box.isReadOnly(), box.lineWrapMode() != QPlainTextEdit::NoWrap,
          box.verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn,
          box.horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff};
}

// The box scrolls by lines: its scroll bar's value is the first in view.
// The rest count while the cursor's place at their start lies in the view.
TLinesInView LinesInView(TForm& form, std::string_view memo) {
  const auto& box = FindWidget<QPlainTextEdit>(QtWidget(form), std::string(memo));
  TLinesInView view{box.verticalScrollBar()->value(), 0};
  for (QTextBlock line = box.document()->findBlockByNumber(view.First); line.isValid(); line = line.next()) {
    if (!box.viewport()->rect().contains(box.cursorRect(QTextCursor(line)))) break;
    ++view.Rows;
  }
  return view;
}

void ScrollToTop(TForm& form, std::string_view memo) {
  QScrollBar& bar = *FindWidget<QPlainTextEdit>(QtWidget(form), std::string(memo)).verticalScrollBar();
  bar.setValue(bar.minimum());
}

TStatusBarShape StatusBarShape(TForm& form, std::string_view bar) {
  const auto& widget = FindWidget<QStatusBar>(QtWidget(form), std::string(bar));
  int shown = 0;
  for (const QLabel* panel : PanelsOf(widget)) shown += panel->isVisible() ? 1 : 0;
  return {shown, widget.isSizeGripEnabled() && widget.findChild<QSizeGrip*>() != nullptr};
}

char AccessKey(TForm& form, std::string_view control) {
  const QKeySequence shortcut = ShortcutOf(Widget(form, control));
  if (shortcut.count() != 1 || shortcut[0].keyboardModifiers() != Qt::AltModifier) return '\0';
  const Qt::Key key = shortcut[0].key();
  return key >= Qt::Key_A && key <= Qt::Key_Z ? static_cast<char>('a' + (key - Qt::Key_A)) : '\0';
}

std::string AccessibleName(TForm& form, std::string_view control) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&Widget(form, control));
  return accessible != nullptr ? accessible->text(QAccessible::Name).toStdString() : "(no accessible object)";
}

TShownFont WindowFont(TForm& form) { return ShownFont(QtWidget(form).font()); }

TShownFont FontOf(TForm& form, std::string_view control) { return ShownFont(Widget(form, control).font()); }

// The control whose widget holds the focus, or holds the widget that does.
std::string FocusedControl(TForm& form) {
  const QWidget& window = QtWidget(form);
  for (const QWidget* widget = QApplication::focusWidget(); widget != nullptr; widget = widget->parentWidget()) {
    if (widget->parentWidget() == &window) return widget->objectName().toStdString();
  }
  return "";
}

std::string Announcement(TForm& form) {
  const QWidget* latest = LatestAnnouncement(QtWidget(form));
  return latest != nullptr ? latest->accessibleName().toStdString() : std::string();
}

}  // namespace Quorvane::Testing
