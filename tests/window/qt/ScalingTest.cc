// The main window rendered at the scale the run was given (Qt's
// QT_SCALE_FACTOR, or the X resource Xft.dpi under an X server), whose
// ratio of device pixels to the layout's arrives in
// QUORVANE_TEST_PIXEL_RATIO: no two controls paint the same device pixel,
// the log's frame is its outermost device rows and columns, focused or
// not, and the log shows three whole lines and the labels their whole
// texts on any screen. The window is rendered with QWidget::grab, the backing store's own
// painting.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

#include <charconv>
#include <cstdlib>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "forms/FormBuilder.h"
#include "forms/StoredLayout.h"
#include "forms/qt/QtAnnouncer.h"
#include "tests/support/CounterDouble.h"
#include "tests/window/qt/WindowTestSupport.h"

namespace Quorvane::Testing {
namespace {

// The ratio is written with a point. Qt's application object has set the C
// library's locale from the environment, where std::stod would stop at the
// point (German, French); std::from_chars reads it in every locale.
double ExpectedRatio() {
  const char* ratio = std::getenv("QUORVANE_TEST_PIXEL_RATIO");
  if (ratio == nullptr) throw std::runtime_error("QUORVANE_TEST_PIXEL_RATIO gives the scale of the run");
  const std::string_view text = ratio;
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size())
    throw std::runtime_error("QUORVANE_TEST_PIXEL_RATIO is no number: " + std::string(text));
  return value;
}

QImage Rendered(QWidget& widget) { return widget.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The device pixels Qt gives a control: its corner and its size, each scaled and rounded.
QRect DevicePlace(const QWidget& control, double ratio) {
  const QRect place = control.geometry();
  return {qRound(place.x() * ratio), qRound(place.y() * ratio), qRound(place.width() * ratio),
          qRound(place.height() * ratio)};
}

class ScalingTest : public testing::Test {
 protected:
  void SetUp() override {
    Window().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window()));
  }

  QWidget& Window() const { return QtWidget(*FForm); }

  TCounterDouble FCounter{1193180};
  std::unique_ptr<TFormMain> FForm = BuildFormMain();
  const double FRatio = ExpectedRatio();
};

// At its layout's size, 352 x 333, where the screen holds it; shorter on a
// smaller screen.
TEST_F(ScalingTest, RunsAtTheScaleItWasGiven) {
  EXPECT_DOUBLE_EQ(Window().devicePixelRatioF(), FRatio);
  const int height = Window().screen()->availableGeometry().height() >= 360 ? 333 : Window().height();
  EXPECT_LE(height, 333);
  EXPECT_EQ(Rendered(Window()).size(), QSize(qRound(352 * FRatio), qRound(height * FRatio)));
}

// However small the screen (the desktop tests run this on small ones), the
// log shows three whole lines, as its document lays them in its view, and
// each label its whole text inside the window.
TEST_F(ScalingTest, TheLogShowsThreeWholeLinesAndEveryLabelItsWholeText) {
  auto& log = FindWidget<QPlainTextEdit>(Window(), "Memo1");
  for (int line = 0; line < 20; ++line) log.appendPlainText(QStringLiteral("Lap: 0.%1").arg(line));
  log.verticalScrollBar()->setValue(log.verticalScrollBar()->maximum());
  int whole = 0;
  for (QTextBlock block = log.document()->begin(); block.isValid(); block = block.next()) {
    const QRect line = log.cursorRect(QTextCursor(block));  // in the view, the line's height
    if (line.top() >= 0 && line.bottom() < log.viewport()->height()) ++whole;
  }
  EXPECT_GE(whole, 3) << "the log's view is " << log.viewport()->height() << " pixels high";
  for (QLabel* label : Window().findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
    SCOPED_TRACE(label->objectName().toStdString());
    EXPECT_GE(label->width(), label->sizeHint().width());
    EXPECT_GE(label->height(), label->sizeHint().height());
    EXPECT_TRUE(Window().rect().contains(label->geometry()));
  }
}

// Each control is rendered alone, filling its whole place, onto clear
// pixels without the window's background: the pixels it covers are its
// place on the device, and no pixel is in two controls' places.
TEST_F(ScalingTest, NoTwoControlsCoverTheSamePixel) {
  QList<QWidget*> controls = Window().findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
  // The window's announcements to assistive tools have a widget with no place.
  controls.removeIf([](const QWidget* child) { return IsAnnouncement(*child); });
  ASSERT_EQ(controls.size(), 12);
  for (QWidget* control : controls) {
    control->hide();
    QPalette filled = control->palette();
    filled.setColor(control->backgroundRole(), Qt::red);
    control->setPalette(filled);
    control->setAutoFillBackground(true);
  }
  std::map<std::pair<int, int>, std::string> owner;
  for (QWidget* control : controls) {
    const std::string name = control->objectName().toStdString();
    control->show();
    QImage alone(Window().size() * FRatio, QImage::Format_ARGB32_Premultiplied);
    alone.setDevicePixelRatio(FRatio);
    alone.fill(Qt::transparent);
    Window().render(&alone, QPoint(), QRegion(), QWidget::DrawChildren);
    control->hide();
    int covered = 0;
    for (int y = 0; y < alone.height(); ++y) {
      for (int x = 0; x < alone.width(); ++x) {
        if (qAlpha(alone.pixel(x, y)) == 0) continue;
        ++covered;
        const auto [first, fresh] = owner.emplace(std::pair(x, y), name);
        EXPECT_TRUE(fresh) << name << " covers " << first->second << " at " << x << ", " << y;
      }
    }
    EXPECT_GT(covered, 0) << name << " covers nothing";
  }
}

TEST_F(ScalingTest, LogsFrameIsItsOutermostDevicePixelsFocusedOrNot) {
  QWidget& log = FindWidget<QWidget>(Window(), "Memo1");
  const QRect pixels = DevicePlace(log, FRatio);
  ASSERT_EQ(Rendered(log).size(), pixels.size());  // Qt gives it these many
  for (const bool focused : {false, true}) {
    SCOPED_TRACE(focused ? "focused" : "not focused");
    if (focused) {
      ASSERT_TRUE(ShowActive(Window()));
      log.setFocus();
      ASSERT_TRUE(log.hasFocus());
    }
    const QImage window = Rendered(Window());
    const QRgb frame = window.pixel(pixels.center().x(), pixels.top());
    const QRgb background = window.pixel(pixels.left() - 1, pixels.center().y());
    EXPECT_NE(frame, background);
    // Each edge but its corners, which a focused frame rounds, and the row
    // or column outside it.
    constexpr int Corner = 3;
    struct TEdge {
      const char* Name;
      QPoint First;
      QPoint Step;
      int Length;
      QPoint Outward;
    };
    const int across = pixels.width() - 2 * Corner;
    const int down = pixels.height() - 2 * Corner;
    const TEdge edges[] = {
        {"top", {pixels.left() + Corner, pixels.top()}, {1, 0}, across, {0, -1}},
        {"bottom", {pixels.left() + Corner, pixels.bottom()}, {1, 0}, across, {0, 1}},
        {"left", {pixels.left(), pixels.top() + Corner}, {0, 1}, down, {-1, 0}},
        {"right", {pixels.right(), pixels.top() + Corner}, {0, 1}, down, {1, 0}},
    };
    for (const TEdge& edge : edges) {
      int frameColoured = 0;
      int backgroundOutside = 0;
      for (int i = 0; i < edge.Length; ++i) {
        const QPoint at = edge.First + edge.Step * i;
        frameColoured += window.pixel(at) == frame;
        backgroundOutside += window.pixel(at + edge.Outward) == background;
      }
      EXPECT_EQ(frameColoured, edge.Length) << edge.Name;
      EXPECT_EQ(backgroundOutside, edge.Length) << edge.Name << ": outside";
    }
  }
}

// A form with a box that shows both scroll bars, for the corner between them.
#define BOTH_BARS_FIELDS(FIELD) FIELD(TMemo, Memo1)

class TBothBarsForm : public TForm {
 public:
  QUORVANE_COMPONENT_CLASS();
  using TForm::TForm;
  BOTH_BARS_FIELDS(QUORVANE_FIELD_MEMBER)
};
QUORVANE_PUBLISHING_CLASS_INFO(TBothBarsForm, TForm, BOTH_BARS_FIELDS, QUORVANE_NO_METHODS);

TEST(ScalingCorner, TheCornerBetweenTwoScrollBarsIsTheBoxsOwn) {
  TBothBarsForm form(nullptr);
  TFormBuilder::Build(form, TestApplication(),
                      ParseStoredLayout("TBothBarsForm Form {\n  Width = 300\n  Height = 200\n}\n"
                                        "TMemo Memo1 {\n  Left = 10\n  Top = 10\n  Width = 200\n"
                                        "  Height = 100\n  ScrollBars = ssBoth\n}\n",
                                        "both bars layout"));
  QWidget& window = QtWidget(form);
  auto& box = FindWidget<QPlainTextEdit>(window, "Memo1");
  QPalette marked = box.palette();
  marked.setColor(QPalette::Window, QColor(255, 0, 255));  // what the style fills the corner with
  box.setPalette(marked);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const QWidget& vertical = *box.verticalScrollBar();
  const QWidget& horizontal = *box.horizontalScrollBar();
  const QPoint corner(vertical.mapTo(&window, vertical.rect().center()).x(),
                      horizontal.mapTo(&window, horizontal.rect().center()).y());
  const double ratio = ExpectedRatio();
  EXPECT_EQ(QColor(Rendered(window).pixel(qRound(corner.x() * ratio), qRound(corner.y() * ratio))),
            QColor(255, 0, 255));
}

}  // namespace
}  // namespace Quorvane::Testing
