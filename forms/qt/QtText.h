// The system's texts are strings of 8-bit characters; Qt's are Unicode. The
// controls show each byte as the Latin-1 character of that code, which for
// the printable ASCII of every text the program writes is the character
// itself.
#pragma once

#include <QString>

#include <string_view>

namespace Quorvane {

inline QString QStringFromText(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace Quorvane
