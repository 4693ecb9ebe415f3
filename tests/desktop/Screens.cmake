# The small screens the window is tried on, shared by the Qt program's X
# tests (tests/desktop) and the Windows program's under Wine
# (tests/window). Each is SIZE:DPI:SCALE:FIT, at DPI dots per inch set as a
# desktop's display settings set it (96 are the layout's pixels), SCALE
# being DPI / 96; FIT is "whole" where the whole window is to lie on the
# screen, "corner" where the screen is too small for it even with the log
# at its least, three lines, and the window's left and top edges are to be
# on it.
set(quorvane_small_screens
  800x600:96:1:whole 800x600:144:1.5:whole 800x600:192:2:whole 640x480:96:1:whole 640x480:144:1.5:whole
  640x480:192:2:corner 640x480:288:3:corner 800x600:288:3:corner 320x240:96:1:corner)
