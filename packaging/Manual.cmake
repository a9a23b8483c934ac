# Manual pages (section 1) drawn from each program's --help by help2man right
# after the program is linked, so a build of the program alone has its page for
# an install or the package. The programs answer --help with no display.
find_program(HELP2MAN help2man REQUIRED)

# verdanex_manual(TARGET DESCRIPTION [SECTIONS_SCRIPT]): the page of TARGET,
# its NAME line saying DESCRIPTION; SECTIONS_SCRIPT, given the program, writes
# more sections for help2man --include.
function(verdanex_manual target description)
  set(page ${CMAKE_CURRENT_BINARY_DIR}/${target}.1)
  set(include)
  if(ARGC GREATER 2)
    set(sections ${CMAKE_CURRENT_BINARY_DIR}/${target}.h2m)
    add_custom_command(TARGET ${target} POST_BUILD
      COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
              ${ARGV2} $<TARGET_FILE:${target}> ${sections}
      VERBATIM)
    set(include --include ${sections})
  endif()
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen
            ${HELP2MAN} --no-info --section 1 --name ${description} ${include}
            --output ${page} $<TARGET_FILE:${target}>
    VERBATIM)
  install(FILES ${page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()
