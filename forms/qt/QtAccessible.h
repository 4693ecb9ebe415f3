// What assistive tools such as screen readers learn of the Qt backend's
// windows, through Qt's accessible interfaces. The application and every
// widget of the backend get their own, from these factories: the
// application goes by its title (QtApplication.cpp), the window is a frame
// whose children come in reading order (QtForm.cpp), a label may be a
// heading (QtLabel.cpp), the memo's lines stand where they are shown
// (QtMemoAccessible.h); each widget's place is in screen pixels
// (QtAccessibleWidget.h), so the buttons get one too (QtButtonAccessible.cpp).
#pragma once

#include <QAccessible>

class QObject;
class QString;

namespace Quorvane {

// Qt's accessible interface factories: an interface for the object when it
// is the application or one of the backend's windows or labels, nullptr
// for any other.
QAccessibleInterface* ApplicationAccessible(const QString& className, QObject* object);
QAccessibleInterface* ButtonAccessible(const QString& className, QObject* object);
QAccessibleInterface* FormWindowAccessible(const QString& className, QObject* object);
QAccessibleInterface* LabelAccessible(const QString& className, QObject* object);
QAccessibleInterface* MemoAccessible(const QString& className, QObject* object);
QAccessibleInterface* NotificationAccessible(const QString& className, QObject* object);
QAccessibleInterface* StatusBarAccessible(const QString& className, QObject* object);

// Once, when the Qt application has been created.
inline void InstallAccessibleInterfaces() {
  QAccessible::installFactory(&ApplicationAccessible);
  QAccessible::installFactory(&ButtonAccessible);
  QAccessible::installFactory(&FormWindowAccessible);
  QAccessible::installFactory(&LabelAccessible);
  QAccessible::installFactory(&MemoAccessible);
  QAccessible::installFactory(&NotificationAccessible);
  QAccessible::installFactory(&StatusBarAccessible);
}

}  // namespace Quorvane
