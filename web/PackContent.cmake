# Writes OUT, the content folder as the web build packs it: CONTENT without its scripts and its designers' notes
# (*.md), each WAV sound as Ogg Vorbis (OGGENC), and fonts/DejaVuSans.ttf cut from FONT to the code points
# FIRST..LAST (hex) that the game's text atlas bakes (PYFTSUBSET); touches STAMP when done.
file(REMOVE_RECURSE ${OUT})
file(COPY ${CONTENT}/ DESTINATION ${OUT} PATTERN scripts EXCLUDE PATTERN *.md EXCLUDE)
file(GLOB_RECURSE sounds ${OUT}/*.wav)
foreach(wav ${sounds})
  string(REGEX REPLACE "\\.wav$" ".ogg" ogg ${wav})
  execute_process(COMMAND ${OGGENC} --quiet --quality 2 --output ${ogg} ${wav} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "oggenc could not encode ${wav}")
  endif()
  file(REMOVE ${wav})
endforeach()
file(MAKE_DIRECTORY ${OUT}/fonts)
execute_process(COMMAND ${PYFTSUBSET} ${FONT} --unicodes=U+${FIRST}-${LAST} --no-hinting --layout-features=
  --output-file=${OUT}/fonts/DejaVuSans.ttf RESULT_VARIABLE failed ERROR_QUIET)
if(failed)
  message(FATAL_ERROR "pyftsubset could not cut ${FONT}")
endif()
file(TOUCH ${STAMP})
