// A step of the build: turns a PNG rendering of the program's icon into a
// header that holds its pixels, so that the program shows its icon without
// decoding an image at every start.
//
// Usage: icon_pixels <image.png> <header> <array name>. The header defines
// `inline constexpr std::uint32_t <array name>[size * size]`: the rows top
// to bottom, each pixel 0xAARRGGBB with its colour premultiplied by its
// alpha. The image is square.
#include <QImage>

#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s <image.png> <header> <array name>\n", argv[0]);
    return 1;
  }
  const QImage image = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_ARGB32_Premultiplied);
  if (image.isNull() || image.width() != image.height()) {
    std::fprintf(stderr, "%s: %s is no square image\n", argv[0], argv[1]);
    return 1;
  }
  std::ofstream header(argv[2]);
  header << "// Made by the build from " << QString::fromLocal8Bit(argv[1]).section('/', -1).toStdString()
         << " (cmake/IconPixels.cpp).\n#pragma once\n\n#include <cstdint>\n\ninline constexpr std::uint32_t " << argv[3]
         << "[" << image.width() * image.height() << "] = {";
  char word[16];
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const char* before = x % 8 != 0 ? ", " : (x == 0 && y == 0 ? "\n    " : ",\n    ");
      std::snprintf(word, sizeof word, "0x%08x", static_cast<unsigned>(row[x]));
      header << before << word;
    }
  }
  header << "};\n";
  if (!header) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
    return 1;
  }
  return 0;
}
