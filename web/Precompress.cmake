# Writes FILE.br (brotli, BROTLI) and FILE.gz (gzip, GZIP) beside each file of FILES, so a server can send the
# smaller copy to a browser that takes it.
foreach(f ${FILES})
  execute_process(COMMAND ${BROTLI} --force --best --keep ${f} RESULT_VARIABLE b)
  execute_process(COMMAND ${GZIP} --force --best --keep --no-name ${f} RESULT_VARIABLE g)
  if(b OR g)
    message(FATAL_ERROR "could not compress ${f}")
  endif()
endforeach()
