// Regional settings on Windows. The system holds the symbol in UTF-16
// (GetLocaleInfoW); every text of the program is 8-bit, in the process's
// ANSI code page, so the symbol is taken only as that code page holds it,
// character for character. GetLocaleInfoA would hand over a symbol the code
// page lacks as "?" (U+066B, the Arabic decimal separator, in code page
// 1252), or as its nearest look-alike (U+FF0C, the fullwidth comma, as ","),
// and either would then stand in every number shown.
#include <windows.h>

#include <algorithm>
#include <iterator>
#include <string_view>

#include "platform/RegionalSettings.h"

namespace Quorvane::Platform::RegionalSettingsDetail {

namespace {

// The text in the ANSI code page, when the code page holds every character
// of it as it is: no best fit, no default character put in, and read back
// the same. UTF-8 as the ANSI code page holds every character, and allows
// neither the flag nor the default character's report.
std::optional<std::string> InAnsiCodePage(std::wstring_view text) {
  if (text.empty()) return std::string();
  const UINT codePage = ::GetACP();
  const bool utf8 = codePage == CP_UTF8;
  const int length = static_cast<int>(text.size());
  char bytes[16];  // a symbol has at most three characters, each at most four bytes
  BOOL usedDefault = FALSE;
  const int size = ::WideCharToMultiByte(codePage, utf8 ? 0 : WC_NO_BEST_FIT_CHARS, text.data(), length, bytes,
                                         sizeof bytes, nullptr, utf8 ? nullptr : &usedDefault);
  if (size <= 0 || usedDefault) return std::nullopt;
  wchar_t back[std::size(bytes)];
  const int backLength = ::MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes, size, back, std::size(back));
  if (std::wstring_view(back, static_cast<std::size_t>(std::max(backLength, 0))) != text) return std::nullopt;
  return std::string(bytes, static_cast<std::size_t>(size));
}

}  // namespace

std::optional<std::string> SystemDecimalSymbol() {
  wchar_t symbol[8];  // the system allows up to three characters and the NUL
  const int length = ::GetLocaleInfoW(::GetThreadLocale(), LOCALE_SDECIMAL, symbol, std::size(symbol));
  if (length <= 0) return std::nullopt;
  return InAnsiCodePage(std::wstring_view(symbol, static_cast<std::size_t>(length - 1)));
}

void SystemAdoptUserDefault() { ::SetThreadLocale(LOCALE_USER_DEFAULT); }

}  // namespace Quorvane::Platform::RegionalSettingsDetail
