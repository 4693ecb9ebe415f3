# cmake -DINPUT=<file> -DOUTPUT=<header> -DNAME=<array> -DORIGIN=<what to call the file> -P EmbedFile.cmake
# Writes the header of quorvane_embed (QuorvaneEmbed.cmake): every byte of
# the file as a \x escape, 16 to a line of adjacent literals, so that no
# character of the file needs quoting.
file(READ ${INPUT} hex HEX)
string(REGEX REPLACE "(..)" "\\\\x\\1" escaped "${hex}")
string(REPEAT "\\\\x.." 16 line)
string(REGEX REPLACE "(${line})" "\\1\"\n    \"" escaped "${escaped}")
file(WRITE ${OUTPUT}
"// Generated from ${ORIGIN} by quorvane_embed: its bytes, one for one.
#pragma once

namespace Quorvane {

inline constexpr char ${NAME}[] =
    \"${escaped}\";

}  // namespace Quorvane
")
