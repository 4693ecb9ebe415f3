// The decimal separator every value text uses: one 8-bit character for the
// whole process, "." until the regional settings have been read.
#pragma once

namespace Quorvane {

enum class TSettingsLoad {
  AtStartUp,            // the thread's own regional settings
  AfterSettingsChange,  // the user's default, made the thread's first
};

// Sets the separator from the regional settings: a decimal symbol of exactly
// one byte becomes it; an unreadable or longer symbol (a multi-byte UTF-8
// character counts as longer), or one the 8-bit text cannot hold, gives ".".
void LoadDecimalSeparator(TSettingsLoad load = TSettingsLoad::AtStartUp);

char DecimalSeparator();

}  // namespace Quorvane
