// The main window on the Qt backend, what Qt alone has of it: the window's
// frame hints and palette, the application's identity and icon, the focus
// as it is drawn, and the status bar's font, the desktop's, and its height
// in that font.
// The rest is MainWindowTest.cc's.
#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/CounterDouble.h"
#include "tests/window/qt/WindowTestSupport.h"

namespace Quorvane::Testing {
namespace {

std::string Text(const QString& text) { return text.toStdString(); }

class QtMainWindowTest : public testing::Test {
 protected:
  QWidget& Window() const { return QtWidget(*FForm); }
  QWidget& Control(const char* name) const { return FindWidget<QWidget>(Window(), name); }

  // The colour of the control's top edge, halfway along, as the window draws it now.
  QRgb TopEdge(const char* name) const {
    const QRect place = Control(name).geometry();
    return Window().grab().toImage().pixel(place.center().x(), place.top());
  }

  TCounterDouble FCounter{1193180};
  std::unique_ptr<TFormMain> FForm = BuildFormMain();
};

TEST_F(QtMainWindowTest, WindowHasItsFrameHintsAndColours) {
  const Qt::WindowFlags flags = Window().windowFlags();
  for (const Qt::WindowType hint : {Qt::WindowTitleHint, Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint,
                                    Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint})
    EXPECT_TRUE(flags.testFlag(hint)) << hint;
  const QPalette system = QApplication::palette();
  EXPECT_EQ(Window().palette().color(QPalette::Window), system.color(QPalette::Button));  // clBtnFace
  EXPECT_EQ(Window().palette().color(QPalette::WindowText), system.color(QPalette::WindowText));
}

// The desktop shows the title and the icon, and matches the window to its
// entry by the application id, the icon's name too.
TEST_F(QtMainWindowTest, ApplicationHasItsTitleIdAndIcon) {
  EXPECT_EQ(Text(QGuiApplication::applicationDisplayName()), "Quorvane");
  EXPECT_EQ(Text(QGuiApplication::desktopFileName()), "org.quorvane.Quorvane");
  EXPECT_EQ(Text(QCoreApplication::applicationName()), "org.quorvane.Quorvane");
  std::vector<int> sizes;
  for (const QSize& size : Window().windowIcon().availableSizes()) {
    EXPECT_EQ(size.width(), size.height());
    sizes.push_back(size.width());
  }
  EXPECT_EQ(sizes, (std::vector<int>{16, 24, 32, 48, 64, 128, 256}));
  // Drawn, not blank: the 16-pixel image has pixels of more than one colour.
  const QImage small = Window().windowIcon().pixmap(16, 16).toImage();
  EXPECT_NE(small.pixel(8, 8), small.pixel(0, 0));
}

TEST_F(QtMainWindowTest, FocusIsDrawnOnTheFirstButtonFromTheStartAndOnTheLog) {
  FForm->Show();  // as the program shows it
  ASSERT_TRUE(ShowActive(Window()));
  // No key has moved the focus yet, and Start, which has it, shows it.
  ASSERT_EQ(QApplication::focusWidget(), &Control("btnStart"));
  EXPECT_NE(TopEdge("btnStart"), TopEdge("btnStop"));
  QTest::keyClick(&Control("btnStart"), Qt::Key_Tab);
  EXPECT_NE(TopEdge("btnStop"), TopEdge("btnStart"));

  // The log's frame, whole, takes another colour with the focus.
  const QRgb unfocused = TopEdge("Memo1");
  for (int i = 0; i < 5; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), &Control("Memo1"));
  const QImage window = Window().grab().toImage();
  const QRect log = Control("Memo1").geometry();
  const QRgb focused = window.pixel(log.center().x(), log.top());
  EXPECT_NE(focused, unfocused);
  EXPECT_NE(focused, window.pixel(log.center().x(), log.top() - 1));  // not the window's own colour
  EXPECT_EQ(window.pixel(log.center().x(), log.bottom()), focused);
  EXPECT_EQ(window.pixel(log.left(), log.center().y()), focused);
  EXPECT_EQ(window.pixel(log.right(), log.center().y()), focused);
}

// WCAG's contrast of two colours, from 1 to 21.
double Contrast(QRgb first, QRgb second) {
  const auto luminance = [](QRgb colour) {
    const auto linear = [](int channel) {
      const double value = channel / 255.0;
      return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) + 0.0722 * linear(qBlue(colour));
  };
  const double a = luminance(first);
  const double b = luminance(second);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The longest run of pixels along the line, from one point for a number of
// steps, that differ at least 3:1 between the two images.
int LongestRunAtThreeToOne(const QImage& focused, const QImage& unfocused, QPoint from, QPoint step, int steps) {
  int longest = 0;
  int run = 0;
  for (QPoint at = from; steps-- > 0; at += step) {
    run = Contrast(focused.pixel(at), unfocused.pixel(at)) >= 3 ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  return longest;
}

// The focused button is marked on all four sides by a line at least 2
// pixels wide that stands out 3:1 against the same pixels unfocused, in
// this run's style and palette (the desktop tests run it again under GTK's
// themes) and in every style Qt has here. The sides are looked at across
// the button's middle, in its outer quarters, clear of its text.
TEST_F(QtMainWindowTest, FocusedButtonIsMarkedTwoPixelsWideAtThreeToOneInEveryStyle) {
  FForm->Show();
  ASSERT_TRUE(ShowActive(Window()));
  const QString original = QApplication::style()->name();
  QStringList styles = QStyleFactory::keys();
  styles.prepend(original);
  for (const QString& style : styles) {
    SCOPED_TRACE(style.toStdString());
    QApplication::setStyle(style);
    QWidget& start = Control("btnStart");
    start.setFocus();
    ASSERT_TRUE(start.hasFocus());
    const QImage focused = start.grab().toImage();
    Control("btnStop").setFocus();
    const QImage unfocused = start.grab().toImage();
    const int width = focused.width();
    const int height = focused.height();
    const int least = static_cast<int>(std::ceil(2 * focused.devicePixelRatio() - 0.01));
    EXPECT_GE(LongestRunAtThreeToOne(focused, unfocused, {width / 2, 0}, {0, 1}, height / 4), least) << "top";
    EXPECT_GE(LongestRunAtThreeToOne(focused, unfocused, {width / 2, height - 1}, {0, -1}, height / 4), least)
        << "bottom";
    EXPECT_GE(LongestRunAtThreeToOne(focused, unfocused, {0, height / 2}, {1, 0}, width / 4), least) << "left";
    EXPECT_GE(LongestRunAtThreeToOne(focused, unfocused, {width - 1, height / 2}, {-1, 0}, width / 4), least)
        << "right";
  }
  QApplication::setStyle(original);
}

// A label shows its text as Qt's own plain label of that text, font,
// colours and size shows it: at the start, with each new value, with a
// text longer than the last, and in a new font.
TEST_F(QtMainWindowTest, LabelsPaintTheirTextAsAPlainQtLabelDoes) {
  FCounter.SetStep(1193);
  auto& label = FindWidget<QLabel>(Window(), "Label3");
  const auto paintsAsQtDoes = [&label](const char* step) {
    QWidget host;
    QLabel plain(label.text(), &host);
    plain.setTextFormat(Qt::PlainText);
    plain.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    plain.setFont(label.font());
    plain.setPalette(label.palette());
    plain.resize(label.size());
    EXPECT_EQ(label.grab().toImage(), plain.grab().toImage()) << step << ": " << Text(label.text());
  };
  paintsAsQtDoes("at the start");
  FForm->btnStart->Click();
  paintsAsQtDoes("started");
  FForm->btnLap->Click();
  paintsAsQtDoes("a lap");
  FForm->Label3->SetCaption("Elapsed Time / msec = 123456789012345.678 and more");
  paintsAsQtDoes("a longer text");
  QFont larger = label.font();
  larger.setPixelSize(larger.pixelSize() > 0 ? larger.pixelSize() + 5 : 20);
  larger.setItalic(true);
  label.setFont(larger);
  paintsAsQtDoes("a new font");
}

// Its font is the desktop's for status bars, not the window's.
TEST_F(QtMainWindowTest, StatusBarTakesTheDesktopsStatusBarFont) {
  EXPECT_EQ(FindWidget<QStatusBar>(Window(), "StatusBar1").font(), QApplication::font("QStatusBar"));
}

// With the desktop's status-bar font at each common size, the bar shows its
// text whole: it takes the height that font needs, the window grows by what
// it grew, and the controls above keep their places. At the smallest it
// keeps the layout's 19 pixels.
TEST(QtStatusBarFontTest, TheBarGrowsWithTheDesktopsFontAndTheControlsAboveStay) {
  const QFont desktop = QApplication::font("QStatusBar");
  for (const int points : {9, 10, 11, 14}) {
    QFont font = desktop;
    font.setPointSize(points);
    QApplication::setFont(font, "QStatusBar");
    TCounterDouble counter(1193180);
    const std::unique_ptr<TFormMain> form = BuildFormMain();
    form->StatusBar1->SetSimpleText("Stopped. gjpqy");
    QWidget& window = QtWidget(*form);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto& bar = FindWidget<QStatusBar>(window, "StatusBar1");
    const auto panels = bar.findChildren<QLabel*>();
    ASSERT_EQ(panels.size(), 1);
    const QLabel& panel = *panels.front();
    // The panel's text has every row it asks for: no descender is cut.
    EXPECT_GE(panel.height(), panel.sizeHint().height()) << points << " pt";
    const int grown = bar.height() - 19;
    EXPECT_GE(grown, 0) << points << " pt";
    if (points == 9) {
      EXPECT_EQ(grown, 0);
    }
    EXPECT_EQ(window.height(), 333 + grown) << points << " pt";
    EXPECT_EQ(bar.geometry(), QRect(0, 314, 352, 19 + grown)) << points << " pt";
    EXPECT_EQ(FindWidget<QPlainTextEdit>(window, "Memo1").geometry(), QRect(40, 184, 273, 128)) << points << " pt";
    EXPECT_EQ(FindWidget<QLabel>(window, "Label3").geometry().topLeft(), QPoint(32, 88)) << points << " pt";
  }
  QApplication::setFont(desktop, "QStatusBar");
}

}  // namespace
}  // namespace Quorvane::Testing
