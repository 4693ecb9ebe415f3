# quorvane_render_icon(<out var> <size>)
# Renders the program's icon, packaging/icon.svg, as a PNG of size x size
# pixels when the build runs (rsvg-convert, package librsvg2-bin), as
# icons/icon-<size>.png of the current build folder; sets <out var> to the
# file. Desktops and the program itself take their icons from the one drawing.
find_program(QUORVANE_RSVG_CONVERT rsvg-convert REQUIRED)
set(QUORVANE_ICON_DRAWING ${PROJECT_SOURCE_DIR}/packaging/icon.svg)

function(quorvane_render_icon out size)
  set(png ${CMAKE_CURRENT_BINARY_DIR}/icons/icon-${size}.png)
  # Ninja makes an output's folder itself, Make does not.
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/icons
    COMMAND ${QUORVANE_RSVG_CONVERT} --width ${size} --height ${size} --output ${png} ${QUORVANE_ICON_DRAWING}
    DEPENDS ${QUORVANE_ICON_DRAWING}
    COMMENT "Rendering the ${size} x ${size} icon")
  set(${out} ${png} PARENT_SCOPE)
endfunction()

# The sizes desktops ask for, and the program carries.
set(QUORVANE_ICON_SIZES 16 24 32 48 64 128 256)

# quorvane_icon_file(<out var>)
# The icon as a Windows icon file, icons/quorvane.ico of the current build
# folder, holding the drawing rendered at every size (icotool, package
# icoutils); sets <out var> to the file.
function(quorvane_icon_file out)
  find_program(QUORVANE_ICOTOOL icotool REQUIRED)
  set(images)
  set(pngs)
  foreach(size IN LISTS QUORVANE_ICON_SIZES)
    quorvane_render_icon(png ${size})
    list(APPEND pngs ${png})
    # The largest stays PNG inside, as icons of that size are since Vista:
    # a bitmap would take 256 KiB.
    if(size EQUAL 256)
      list(APPEND images --raw=${png})
    else()
      list(APPEND images ${png})
    endif()
  endforeach()
  set(icon ${CMAKE_CURRENT_BINARY_DIR}/icons/quorvane.ico)
  add_custom_command(OUTPUT ${icon}
    COMMAND ${QUORVANE_ICOTOOL} --create --output=${icon} ${images}
    DEPENDS ${pngs}
    COMMENT "Making the Windows icon")
  set(${out} ${icon} PARENT_SCOPE)
endfunction()
