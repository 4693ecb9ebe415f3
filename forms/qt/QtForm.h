// A form's window on Qt.
#pragma once

#include <memory>

namespace Quorvane {

class TForm;
class TFormEvents;
class TFormPeer;

// A new, hidden top-level window made from the form's settings.
std::unique_ptr<TFormPeer> NewQtForm(const TForm& form, TFormEvents& events);

}  // namespace Quorvane
